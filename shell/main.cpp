#include "class_program_dir.h"
#include "class_single_instance.h"
#include "class_widget_main.h"
#include "startup.h"

#include <QApplication>
#include <QTranslator>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    class_single_instance instance;
    if (instance.is_running())
        return 0;
    class_program_dir::register_search_paths();

    QTranslator start_translator;
    startup::install_start_translator(app, start_translator);
    startup::apply_font_style_sheet(app);
    startup::apply_configured_style(app);

    auto window = std::make_unique<class_widget_main>(&app);
    window->show();
    const int code = app.exec();
    window.reset();
    return code;
}
