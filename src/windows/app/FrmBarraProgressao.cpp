#include "windows/app/FrmBarraProgressao.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <cmath>
#include <utility>

#include "windows/framework/ProgressPace.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// The bar works in hundredths, so a minimum such as 0.01 is kept.
constexpr double kEscala = 100.0;

int toBar(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::lround(std::clamp(v * kEscala, -2.0e9, 2.0e9)));
}

class FrmBarraProgressao : public Window {
public:
    FrmBarraProgressao() : Window("frmBarraProgressao")
    {
        setWindowTitle(" Progressão dos cálculos");
        buildControls({{ControlKind::Label, "lblCalculando", -1, "Calculando...", 240, 180, 3000, 255}});
        auto* bar = new QProgressBar(this);
        bar->setTextVisible(false);
        setControlTwips(bar, 240, 540, 4800, 300);
        addControl("BarraProg", -1, bar);
        setTwipsClientGeometry(0, 0, 5280, 1140);
    }
    QProgressBar* barra() const { return ctl<QProgressBar>("BarraProg"); }

protected:
    void onLoad() override
    {
        const QSize main = mainWindowTwips();
        setTwipsClientGeometry((main.width() - widthTwips()) / 2 - 2062, (main.height() - heightTwips()) / 2,
                               widthTwips(), heightTwips());
        // Visible from the first access to the bar, without an explicit show.
        WindowRegistry::instance().show(windowName());
    }
};

class QtProgress final : public platform::ProgressService {
public:
    void start(double minimo, double maximo) override
    {
        faixa_ = {toBar(minimo), std::max(toBar(minimo), toBar(maximo))};
        if (auto* w = window()) {
            w->barra()->setRange(faixa_.first, faixa_.second);
            w->barra()->setValue(faixa_.first);
        }
        iniciado_ = true;
        ritmo_.restart();
    }
    void value(double v) override
    {
        // The bar moves and repaints when the pace says so, and at either end
        // of the bar: a sweep reports thousands of steps a second, and each
        // move the eye cannot follow costs a repaint. A click or a key waits
        // until the calculation has ended (no module switch or Open while it
        // works on the records).
        const bool vez = ritmo_.due();
        const int alvo = iniciado_ ? std::clamp(toBar(v), faixa_.first, faixa_.second) : 0;
        if (!vez && iniciado_ && alvo != faixa_.first && alvo != faixa_.second)
            return;
        if (auto* w = window()) {
            QProgressBar* bar = w->barra();
            const int alvoBarra = std::clamp(toBar(v), bar->minimum(), bar->maximum());
            // Within the pace the bar moves by hundredths of its length.
            const qint64 centesimo = std::max<qint64>(1, (qint64(bar->maximum()) - bar->minimum()) / 100);
            if (std::abs(qint64(alvoBarra) - bar->value()) >= centesimo || alvoBarra == bar->minimum() ||
                alvoBarra == bar->maximum())
                bar->setValue(alvoBarra);
        }
        if (vez)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    void end() override
    {
        iniciado_ = false;
        WindowRegistry::instance().unload("frmBarraProgressao");
    }

private:
    ProgressPace ritmo_;
    std::pair<int, int> faixa_{0, 0};  // the bar's range since start
    bool iniciado_ = false;
    static FrmBarraProgressao* window()
    {
        return static_cast<FrmBarraProgressao*>(WindowRegistry::instance().get("frmBarraProgressao"));
    }
};

} // namespace

ZARV_REGISTER_WINDOW("frmBarraProgressao", FrmBarraProgressao);

std::shared_ptr<platform::ProgressService> makeQtProgress() { return std::make_shared<QtProgress>(); }

} // namespace zarv::ui
