#include "class_program_dir.h"
#include "class_settings_notice.h"
#include "class_single_instance.h"
#include "class_user_dir.h"
#include "class_widget_main.h"
#include "startup.h"

#include <QApplication>
#include <QTranslator>

#include <memory>

int main(int argc, char* argv[])
{
    startup::set_memory_policy();
    startup::set_application_attributes();
    QApplication app(argc, argv);
    // The desktop entry's name: docks and Wayland compositors match the window to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("trail_desk"));
    class_single_instance instance;
    if (instance.is_running()) {
        // The running one shows its window; this start ends as before, with 0.
        instance.ask_running_to_show();
        return 0;
    }
    class_program_dir::register_search_paths();
    // The user's own settings files, made from the shipped ones on the first start.
    class_user_dir::seed();

    QTranslator start_translator;
    startup::install_start_translator(app, start_translator);
    startup::apply_font_style_sheet(app);
    startup::apply_configured_style(app);

    // The hidden pages' panels load after the first paint.
    auto window = std::make_unique<class_widget_main>(&app, nullptr, true);
    QObject::connect(&instance, &class_single_instance::signal_show_requested, window.get(),
                     &class_widget_main::slot_show_window);
    window->show();
    // What of the user's settings could not be read or cannot be kept, said once.
    class_settings_notice::show(window.get());
    const int code = app.exec();
    window.reset();
    return code;
}
