// Every QtWidgets header includes this one first. It stands in front of Qt's
// for the widget-free libraries (quillon_widget_free in cmake/Helpers.cmake).
#error "widget-free library: QtWidgets headers belong in the feature's ui/ library"
