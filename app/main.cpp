// Start-up of the calculator: the application, its one window Form1 and the
// event loop. Exit code 0 once the window is closed; 1 when the window could
// not be built, after the "Application Error" box. The command line is not
// read: the toolkit is given the program's name alone.

#include "calc/arithmetic_mode.h"
#include "calc/number_text.h"
#include "ui/Unit1.h"
#include "ui/application_setup.h"
#include "ui/start_up_failure.h"
#include "ui/toolkit_arguments.h"

#include <QApplication>

#include <exception>
#include <memory>

int main(int argc, char* argv[]) {
    calc::SetArithmeticMode();
    ui::ToolkitArguments arguments(argc, argv);
    QApplication application(arguments.Count(), arguments.Values());
    calc::ReadDecimalMark();

    std::unique_ptr<ui::TForm1> Form1;
    try {
        ui::SetUpApplication();
        Form1 = std::make_unique<ui::TForm1>();
    } catch (...) {
        ui::ShowStartUpFailure(std::current_exception());
        return 1;
    }
    Form1->show();
    // Setting up the toolkit and its window may have changed the mode.
    calc::SetArithmeticMode();
    return application.exec();
}
