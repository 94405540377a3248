/*
 * Carries out the core's window requests on the Qt side: names arrive as std::string, are turned
 * into QString and go to the single WindowRegistry instance. No window or state is kept here, so
 * each call looks its window up again by name.
 */
#include "windows/framework/QtWindowService.h"

#include <QRadioButton>

#include "core/platform/DrawingSurface.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

class QtWindowService final : public platform::WindowService {
public:
    bool isLoaded(const std::string& name) override { return reg().isLoaded(q(name)); }
    bool load(const std::string& name) override { return reg().get(q(name)) != nullptr; }
    bool show(const std::string& name) override { return reg().show(q(name)) != nullptr; }
    void activate(const std::string& name) override { reg().activate(q(name)); }
    void unload(const std::string& name) override { reg().unload(q(name)); }
    std::vector<std::string> loadedNames() override
    {
        std::vector<std::string> out;
        for (const QString& n : reg().loadedNames())
            out.push_back(n.toStdString());
        return out;
    }
    void selectOption(const std::string& window, const std::string& option, int index) override
    {
        if (Window* w = reg().get(q(window)))
            if (QRadioButton* o = w->option(q(option), index)) {
                // The option already selected runs its action again, as a click on it does.
                Window::setOptionChecked(o, false);
                // An option's toggled signal comes only with a change, and handlers set by
                // Window::onSelected hang on it; cleared just before, the option now changes and
                // they run.
                o->setChecked(true);
            }
    }
    DrawingSurface* picture(const std::string& window, const std::string& control) override
    {
        // Checked before get(), which load() uses to load: asking for a picture must not load its
        // window.
        if (!reg().isLoaded(q(window)))
            return nullptr;
        Window* w = reg().get(q(window));
        // Null too when the control is missing or is no DrawingSurface.
        return w ? dynamic_cast<DrawingSurface*>(w->control(q(control))) : nullptr;
    }

private:
    static WindowRegistry& reg() { return WindowRegistry::instance(); }
    static QString q(const std::string& s) { return QString::fromStdString(s); }
};

} // namespace

std::shared_ptr<platform::WindowService> makeQtWindowService() { return std::make_shared<QtWindowService>(); }

} // namespace zarv::ui
