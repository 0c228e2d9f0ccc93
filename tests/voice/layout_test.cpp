// The Voice page's layout: every control inside its group and clear of its neighbours, every
// group inside the voice tabs' frame, and the page within the main window.
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QWidget>
#include <map>

#include "forms/voice_layout.h"
#include "voice_fixture.h"

using namespace qp;

namespace {

bool overlap(const ui::Rect& a, const ui::Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Controls meant to lie on each other: the name edit over the preset list's text, and the two
// oscillator groups, of which one is shown at a time.
bool layered(const std::string& a, const std::string& b)
{
    const auto is = [&](const char* x, const char* y) { return (a == x && b == y) || (a == y && b == x); };
    return is("Vc_OpPresetEGEdit", "Vc_OpPresetEG") || is("Vc_VOpOSCGrp", "Vc_UOpOSCGrp");
}

}  // namespace

TEST(VoiceLayout, EveryControlLiesInItsGroupClearOfItsNeighbours)
{
    const auto specs = forms::voiceLayout();
    std::map<std::string, ui::Rect> groups;
    std::map<std::string, std::vector<const ui::ControlSpec*>> children;
    for (const auto& s : specs) {
        if (s.kind == ui::ControlKind::GroupBox) groups[s.name] = s.bounds;
        if (s.kind != ui::ControlKind::TabSheet) children[s.parent].push_back(&s);
    }
    for (const auto& [parent, list] : children) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& c = *list[i];
            if (auto g = groups.find(parent); g != groups.end()) {
                EXPECT_LE(c.bounds.x + c.bounds.width, g->second.width) << c.name << " in " << parent;
                EXPECT_LE(c.bounds.y + c.bounds.height, g->second.height) << c.name << " in " << parent;
            }
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                if (layered(c.name, list[j]->name)) continue;
                EXPECT_FALSE(overlap(c.bounds, list[j]->bounds)) << c.name << " and " << list[j]->name;
            }
        }
    }
}

namespace {
struct PageLayout : test::VoiceTest {};
}  // namespace

TEST_F(PageLayout, ThePageAndItsCommonSheetsHoldTheirControls)
{
    auto& sheets = get<ui::PageControl>("Vc_CommonPageControl");
    const auto inside = [&](const char* container, const char* control) {
        // A common sheet takes its size when it is shown and the page's layout has run.
        for (int i = 0; i < sheets.pageCount(); ++i)
            if (sheets.page(i).name() == container) sheets.setActivePageIndex(i);
        QApplication::processEvents();
        QWidget* box = form->Form().find(container)->widget();
        QWidget* c = form->Form().find(control)->widget();
        const QRect r(c->mapTo(box, QPoint(0, 0)), c->size());
        EXPECT_TRUE(box->rect().contains(r)) << control << " outside " << container;
    };
    // The lowest controls of the page and of the tallest sheets.
    inside("Vc_TabSheet", "Vc_OpFrqEGGrp");
    inside("Vc_TabSheet", "Vc_OpModGrp");
    inside("Vc_FilterEGTabSheet", "Vc_FilterEGDepthVelSnsEdit");
    inside("Vc_FormantTabSheet", "Vc_Formant5Grp");
    inside("Vc_FmTabSheet", "Vc_Fm5Grp");
    inside("Vc_PitchEGTabSheet", "Vc_PitchEGVelocitySensEdit");
}

// The voice tabs choose the voice of every group on the page, so each group lies in their
// frame: below the tabs and inside the frame's lines, which lie within the page.
TEST_F(PageLayout, TheVoiceTabsFrameEveryGroupOfThePage)
{
    QApplication::processEvents();
    QWidget* page = get<ui::TabSheet>("Vc_TabSheet").widget();
    QWidget* tabs = get<ui::TabControl>("Vc_VoiceTab").widget();
    auto* bar = qobject_cast<QTabBar*>(tabs);
    if (!bar) bar = tabs->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    const QPoint origin = tabs->mapTo(page, QPoint(0, 0));
    EXPECT_TRUE(page->rect().contains(QRect(origin, tabs->size())));

    int groups = 0;
    for (const auto& s : forms::voiceLayout()) {
        if ((s.parent != "Vc_TabSheet" && s.parent != "Vc_VoiceTab") || s.name == "Vc_VoiceTab") continue;
        ++groups;
        QWidget* w = form->Form().find(s.name)->widget();
        const QRect r(w->mapTo(page, QPoint(0, 0)) - origin, w->size());
        EXPECT_GT(r.top(), bar->geometry().bottom()) << s.name << " beside or above the voice tabs";
        EXPECT_TRUE(tabs->rect().adjusted(1, 1, -1, -1).contains(r)) << s.name << " outside the voice tabs' frame";
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << s.name << " clipped";
    }
    EXPECT_EQ(groups, 10);  // name, common, general, operator tabs, two oscillators, EG, FrqEG, Sns, Mod
}

// Every radio button of the page stands whole, its round mark and its text: a group too narrow
// for its columns lays the next item's mark over the text. Both operator kinds' groups and
// the "LinkFF" item are shown.
TEST_F(PageLayout, NoRadioButtonIsCutOff)
{
    form->Store().Voice[0].VoicedOp[0].Form = 7;  // "frmt": the unvoiced mode offers "LinkFF"
    voicePage->RefreshVoicePage(0);
    const int mark = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight);
    const auto check = [&] {
        QApplication::processEvents();
        for (const auto* button : get<ui::TabSheet>("Vc_TabSheet").widget()->findChildren<QRadioButton*>()) {
            if (!button->isVisibleTo(form->Form().widget())) continue;
            const std::string text = button->parentWidget()->objectName().toStdString() + ": " +
                                     button->text().toStdString();
            EXPECT_GE(button->height(), mark) << text;
            EXPECT_GE(button->width(), button->sizeHint().width()) << text;
        }
        for (const auto* label : get<ui::TabSheet>("Vc_TabSheet").widget()->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(form->Form().widget()) || label->text().isEmpty()) continue;
            EXPECT_GE(label->width(), label->sizeHint().width()) << "label " << label->text().toStdString();
        }
    };
    auto& sheets = get<ui::PageControl>("Vc_CommonPageControl");
    for (int i = 0; i < sheets.pageCount(); ++i) {
        sheets.setActivePage(sheets.page(i));
        check();
    }
    chooseOperator(8);
    check();
}
