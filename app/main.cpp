// Start-up of the calculator: the application, its one window Form1 and the
// event loop. Exit code 0 once the window is closed; 1 when the window could
// not be built, after the "Application Error" box; 1 as well, with one line
// on standard error, when no window platform can be started (no display).
// The command line is not read: the toolkit is given the program's name alone.

#include "app/application_setup.h"
#include "app/platform_start.h"
#include "app/start_up_failure.h"
#include "app/toolkit_arguments.h"
#include "calc/arithmetic_mode.h"
#include "calc/number_text.h"
#include "ui/window/Unit1.h"

#include <QApplication>

#include <exception>
#include <memory>
#include <optional>

int main(int argc, char* argv[]) {
    calc::SetArithmeticMode();
    app::ToolkitArguments arguments(argc, argv);
    std::optional<app::PlatformStartWatch> platformStart(std::in_place);
    QApplication application(arguments.Count(), arguments.Values());
    platformStart.reset();
    calc::ReadDecimalMark();

    std::unique_ptr<ui::TForm1> Form1;
    try {
        app::SetUpApplication();
        Form1 = std::make_unique<ui::TForm1>();
    } catch (...) {
        app::ShowStartUpFailure(std::current_exception());
        return 1;
    }
    Form1->show();
    // Setting up the toolkit and its window may have changed the mode.
    calc::SetArithmeticMode();
    return application.exec();
}
