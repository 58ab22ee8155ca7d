// Program entry. The application shell (main window, pages) grows here.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quillon"));
    window.setCentralWidget(new QLabel(QStringLiteral("Quillon"), &window));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
