// Built only by the quillon_widget_free_guard test, which expects it to fail:
// a widget-free library cannot include a widget header.
#include <QtWidgets/QPushButton>

int WidgetFreeProbe() { return 0; }
