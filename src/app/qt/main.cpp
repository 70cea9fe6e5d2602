/*
 * Starts the Qt application and returns 0 once InitInstance() returns.
 */
#include "app/qt/CTembrixApp.h"

int main(int argc, char** argv) {
    tembrix::app::CTembrixApp app(argc, argv);
    app.InitInstance();
    return 0;
}
