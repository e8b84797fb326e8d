// Start-up of the calculator: the application, its one window Form1 and the
// event loop, in the order of rules::RunStartUp. Exit code 0 once the window
// is closed; 1 when the window could not be built, after the "Application
// Error" box; 1 as well, with one line on standard error, when no window
// platform can be started (no display). The command line is not read: the
// toolkit is given the program's name alone.

#include "app/application_setup.h"
#include "app/platform_start.h"
#include "app/start_up_failure.h"
#include "app/toolkit_arguments.h"
#include "rules/start_up.h"
#include "ui/window/Unit1.h"

#include <QApplication>

#include <exception>
#include <memory>
#include <optional>

namespace {

// What each step of the start-up is on Qt.
class QtStartUp final : public rules::StartUp {
public:
    QtStartUp(int argc, char* argv[]) : arguments_(argc, argv) {}

    void StartToolkit() override {
        const app::PlatformStartWatch platformStart;
        application_.emplace(arguments_.Count(), arguments_.Values());
    }

    void BuildForm1() override {
        app::SetUpApplication();
        Form1_ = std::make_unique<ui::TForm1>();
    }

    void ShowStartUpFailure(const std::exception_ptr& failure) noexcept override {
        app::ShowStartUpFailure(failure);
    }

    void ShowForm1() override { Form1_->show(); }

    int RunEventLoop() override { return application_->exec(); }

private:
    app::ToolkitArguments arguments_;
    std::optional<QApplication> application_;
    std::unique_ptr<ui::TForm1> Form1_;
};

} // namespace

int main(int argc, char* argv[]) {
    QtStartUp program(argc, argv);
    return rules::RunStartUp(program);
}
