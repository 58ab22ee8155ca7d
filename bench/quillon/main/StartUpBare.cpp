// The yardstick of quillon_startup_bench: a bare main window of the program's
// size, with the same start-up watch (StartUpWatch.cpp).
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1100, 740);
    window.show();
    return app.exec();
}
