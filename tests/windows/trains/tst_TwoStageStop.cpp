// "&Parar" during the widest two-stage search of the window (u = pi, teeth 8
// to 2000, precision 9). The window yields to the message loop at every
// question the search asks; a click there is served at once and the search
// ends at that question. The test counts the search's steps at each yield
// (not a clock): at most kPassosPorConsulta steps lie between two yields, the
// first yield comes before any step, and no step follows the click, so the
// window answers within the time of kPassosPorConsulta steps wherever the
// click falls (a fraction of a millisecond: the benchmark gives the time of
// a step).
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest/QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/trains/GearTrains.h"
#include "core/trains/RatioSearch.h"
#include "core/workflow/NavigationHost.h"
#include "core/workflow/Routers.h"
#include "windows/RealWindows.h"
#include "windows/WindowTestRegistry.h"
#include "windows/WindowWalk.h"
#include "windows/framework/ProgressPace.h"
#include "windows/framework/Window.h"
#include "windows/trains/TrainWalk.h"

using namespace zarv;
using namespace zarv::ui;
using namespace zarv::test::trens;

namespace {

// The window's yields, counted: the host in force does the work, and at each
// yield the steps of the running search are noted and the test's action runs
// (before the pending events are processed, as a click that waits there).
class YieldsCounted final : public workflow::NavigationHost {
public:
    explicit YieldsCounted(std::shared_ptr<workflow::NavigationHost> host) : host_(std::move(host)) {}
    void processPendingEvents() override
    {
        passos.push_back(trains::fPassosDoisEstagios());
        if (acao)
            acao();
        host_->processPendingEvents();
    }
    void processPendingInput() override
    {
        passos.push_back(trains::fPassosDoisEstagios());
        if (acao)
            acao();
        host_->processPendingInput();
    }
    void apply(const workflow::UiEdits& e) override { host_->apply(e); }
    bool isSelected(const std::string& w, const std::string& c, int i) override { return host_->isSelected(w, c, i); }

    std::vector<int64_t> passos;
    std::function<void()> acao;

private:
    std::shared_ptr<workflow::NavigationHost> host_;
};

} // namespace

class TwoStageStopTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RealProjectWindows> env_;
    qint64 intervaloAntes_ = 0;
    std::shared_ptr<YieldsCounted> yields_;
    std::shared_ptr<workflow::NavigationHost> host_;

    // The two-stage kind, u = pi, teeth 8 to 2000, precision 9 and at most
    // 2000 sets on their bars (the whole range is searched).
    Window* janelaDaBusca()
    {
        app::tbrToolbarButtonClick(27);
        Window* m = test::janela("frmJDRFuncao");
        if (!m)
            return nullptr;
        test::clica(m->option("optJogoRodas", 1));
        test::clica(m->button("cmdJDRFuncao"));
        responde("frmRelTransJDR", "3.14159265");
        responde("frmZ", "8", "2000");
        Window* w = test::janela("frmResJDR1");
        if (!w)
            return nullptr;
        for (const char* barra : {"brhRigorDiv", "brhNMaxResDiv"}) {
            auto* s = w->ctl<QScrollBar>(barra);
            s->setFocus();
            QTest::keyClick(s, Qt::Key_End);
        }
        const bool ok = w->ctl<QScrollBar>("brhRigorDiv")->value() == 9 &&
                        w->ctl<QScrollBar>("brhNMaxResDiv")->value() == 2000;
        return ok ? w : nullptr;
    }

    // The greatest number of steps between two yields of a run, counted from
    // the start of the search to its end.
    int64_t maiorIntervalo() const
    {
        int64_t maior = trains::fPassosDoisEstagios() - yields_->passos.back();
        for (size_t k = 1; k < yields_->passos.size(); ++k)
            maior = std::max(maior, yields_->passos[k] - yields_->passos[k - 1]);
        return maior;
    }

private slots:
    void init()
    {
        env_ = std::make_unique<test::RealProjectWindows>();
        workflow::registerStepRouters();
        // The window yields at every consultation of the search (its pace
        // otherwise lets 15 ms pass between yields): the work between two
        // chances of "&Parar" is then what the search itself does.
        intervaloAntes_ = ProgressPace::setIntervalMs(0);
    }
    void cleanup()
    {
        ProgressPace::setIntervalMs(intervaloAntes_);
        if (host_)
            workflow::installNavigationHost(host_);
        host_.reset();
        yields_.reset();
        env_.reset();
    }

    void stopAnswersAtTheNextYield()
    {
        Window* w = janelaDaBusca();
        QVERIFY(w);
        QPushButton* b = w->button("cmdResultJDROk");
        auto* grade = w->ctl<QTableWidget>("fxgResDivJDR");
        host_ = workflow::installNavigationHost(nullptr);
        yields_ = std::make_shared<YieldsCounted>(host_);
        workflow::installNavigationHost(yields_);

        // The whole search: the first yield before any step, then a yield
        // after at most kPassosPorConsulta steps, to the end.
        test::clica(b);
        QVERIFY(yields_->passos.size() > 1993u);  // once per z1 (8 to 2000), and more
        QCOMPARE(yields_->passos.front(), int64_t{0});
        // The steps are counted (a search that counts none would pass the next check).
        QVERIFY(trains::fPassosDoisEstagios() > 10 * trains::kPassosPorConsulta);
        QVERIFY2(maiorIntervalo() <= trains::kPassosPorConsulta, QByteArray::number(qlonglong(maiorIntervalo())));
        const QList<QStringList> inteira = celulas(grade);
        QVERIFY(inteira.size() > 100);

        struct Parada {
            const char* quando;
            std::function<bool()> agora;  // whether to press "&Parar" at this yield
        };
        const Parada paradas[] = {
            {"the first yield", [] { return true; }},
            {"a yield of the first pass, before any z1",
             [this] { return yields_->passos.size() == 3; }},
            {"a yield past the middle of the range",
             [w] { return w->ctl<QProgressBar>("bphJDR", 0)->value() >= 1000; }},
        };
        for (const Parada& p : paradas) {
            env_->messages->shown.clear();
            yields_->passos.clear();
            int64_t naParada = -1;
            size_t yieldsNaParada = 0;
            yields_->acao = [&] {
                if (naParada >= 0 || !p.agora())
                    return;
                naParada = yields_->passos.back();
                yieldsNaParada = yields_->passos.size();
                QCOMPARE(b->text(), QString("&Parar"));
                test::clica(b);
            };
            test::clica(b);
            yields_->acao = nullptr;
            QVERIFY2(naParada >= 0, p.quando);
            // No yield and no step after the click: the search ended there.
            QCOMPARE(yields_->passos.size(), yieldsNaParada);
            QCOMPARE(trains::fPassosDoisEstagios(), naParada);
            QCOMPARE(b->text(), QString("&Processar"));
            QVERIFY(w->frame("fraRigor")->isEnabled());
            QVERIFY(w->frame("fraNResMax")->isEnabled());
            // The sets found before the click, the first ones of the whole search.
            const QList<QStringList> parcial = celulas(grade);
            QVERIFY(parcial.size() < inteira.size());
            QCOMPARE(parcial, inteira.mid(0, parcial.size()));
            if (parcial.isEmpty())
                QCOMPARE(env_->lastMessage(), std::string(trains::fMsgNenhumJogo(2)));
            else
                QVERIFY(env_->messages->shown.empty());
        }
    }
};

ZARV_WINDOW_TEST(TwoStageStop, TwoStageStopTest);

#include "tst_TwoStageStop.moc"
