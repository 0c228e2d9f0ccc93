/*
 * Implements tabbed controls on Qt. PageControl wraps a QTabWidget holding one TabSheet per page.
 * TabControl wraps a bare QTabBar, optionally inside a TabFrame that draws a page frame around a
 * client area for held controls. Either control can switch once to TabRows, which spreads the tabs
 * over one bar per row. Code-driven changes set settingByCode_ or quiet_ so that only a user's
 * choice reaches onChange or onUserChoice.
 */
#include "platform/ui/pages.h"

#include <QEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "platform/ui/qt_text.h"

namespace qp::ui {

namespace {
// Reports a page's show events to its wrapper.
class SheetWidget : public QWidget {
public:
    explicit SheetWidget(TabSheet* owner) : owner_(owner) {}

protected:
    // The base handler runs first, so the page is already shown when onShow runs; a muted sheet
    // reports nothing.
    bool event(QEvent* e) override
    {
        const bool r = QWidget::event(e);
        if (e->type() == QEvent::Show && !owner_->muted() && owner_->onShow) owner_->onShow();
        return r;
    }

private:
    TabSheet* owner_;
};
}  // namespace

// Tabs in rows of equal count, one tab bar per row. A row without the current tab selects a
// hidden tab of its own, so that only one tab in all rows shows as chosen.
class TabRows : public QWidget {
public:
    TabRows(QWidget* parent, int perRow, bool drawBase) : QWidget(parent), perRow_(perRow), drawBase_(drawBase)
    {
        box_ = new QVBoxLayout(this);
        box_->setContentsMargins(0, 0, 0, 0);
        box_->setSpacing(0);
    }

    // Rebuilds every row from scratch: 5 texts with perRow_ 3 make rows holding tabs 0–2 and 3–4,
    // each followed by a hidden empty tab. quiet_ stays set throughout, because adding the first
    // tab to a new bar changes its current index.
    void setTabs(const QStringList& texts)
    {
        quiet_ = true;
        for (QTabBar* b : bars_) delete b;
        bars_.clear();
        for (int first = 0; first < texts.size(); first += perRow_) {
            auto* bar = new QTabBar(this);
            bar->setExpanding(false);
            bar->setDrawBase(false);
            for (int i = first; i < std::min<int>(first + perRow_, texts.size()); ++i) bar->addTab(texts[i]);
            // This hidden last tab is what a row selects while the current tab lies in another
            // row.
            bar->addTab(QString());
            bar->setTabVisible(bar->count() - 1, false);
            const int row = static_cast<int>(bars_.size());
            // The row is captured by value, so each bar reports its row along with the clicked
            // column.
            QObject::connect(bar, &QTabBar::currentChanged, this, [this, row](int column) { choose(row, column); });
            box_->addWidget(bar);
            bar->show();
            bars_.push_back(bar);
        }
        // Only the bottom row draws the base, so one line runs under all rows.
        if (drawBase_ && !bars_.empty()) bars_.back()->setDrawBase(true);
        count_ = static_cast<int>(texts.size());
        // Cleared so that setCurrent starts from no choice; the first tab, if there is one, then
        // becomes current.
        current_ = -1;
        quiet_ = false;
        setCurrent(count_ > 0 ? 0 : -1);
    }

    int count() const { return count_; }
    int current() const { return current_; }

    // Shows `index` as the chosen tab; reports nothing.
    void setCurrent(int index)
    {
        quiet_ = true;
        current_ = index;
        for (int r = 0; r < static_cast<int>(bars_.size()); ++r)
            bars_[r]->setCurrentIndex(index >= 0 && index / perRow_ == r ? index % perRow_ : bars_[r]->count() - 1);
        quiet_ = false;
    }

    // As a click on the tab.
    void userSelect(int index)
    {
        if (index < 0 || index >= count_) return;
        // Goes through the bar, so currentChanged reaches choose and onUserChoice just as a click
        // would.
        bars_[index / perRow_]->setCurrentIndex(index % perRow_);
    }

    // A user's choice of another tab.
    std::function<void(int)> onUserChoice;

private:
    void choose(int row, int column)
    {
        // Ignores changes made by setCurrent or setTabs, and a row falling back to its hidden tab.
        if (quiet_ || column == bars_[row]->count() - 1) return;
        const int index = row * perRow_ + column;
        // Choosing the current tab again reports nothing.
        if (index == current_) return;
        setCurrent(index);
        if (onUserChoice) onUserChoice(index);
    }

    QVBoxLayout* box_;
    std::vector<QTabBar*> bars_;
    int perRow_;
    bool drawBase_;
    int count_ = 0;
    int current_ = -1;
    bool quiet_ = false;
};

// The tabs on top and, below them, the frame that a page control draws around its pages, laid
// out by the style as a page control would lay them out; the held controls live in `client`,
// inside the frame.
class TabFrame : public QWidget {
public:
    explicit TabFrame(QWidget* parent) : QWidget(parent), client_(new QWidget(this)) {}

    QWidget* client() const { return client_; }

    // The tabs: one tab bar, or tabs in rows.
    void setTabs(QWidget* tabs)
    {
        tabs_ = tabs;
        // The chosen tab joins the frame: the frame is drawn anew around it.
        if (auto* bar = qobject_cast<QTabBar*>(tabs))
            QObject::connect(bar, &QTabBar::currentChanged, this, [this] { update(); });
        // Lays the tabs out at once, because their place depends on the style and on the frame's
        // present size.
        arrange();
    }

protected:
    bool event(QEvent* e) override
    {
        // The base handler runs first, so the new size, font or style is in effect when the tabs,
        // pane and client are placed again.
        const bool r = QWidget::event(e);
        switch (e->type()) {
        case QEvent::Resize:
        case QEvent::FontChange:  // the tabs' height follows the font
        case QEvent::StyleChange:
        case QEvent::LayoutRequest: arrange(); break;
        default: break;
        }
        return r;
    }

    void paintEvent(QPaintEvent*) override
    {
        // Only the frame is painted here; the tabs and the client paint themselves.
        auto o = option();
        o.rect = pane_;
        QStylePainter(this).drawPrimitive(QStyle::PE_FrameTabWidget, o);
    }

private:
    // Tabs on top, with no corner widgets. A single QTabBar also supplies its rect and the chosen
    // tab's rect in frame coordinates, so the style can open the frame under that tab; TabRows
    // supplies only its size.
    QStyleOptionTabWidgetFrame option() const
    {
        QStyleOptionTabWidgetFrame o;
        o.initFrom(this);
        o.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        o.shape = QTabBar::RoundedNorth;
        o.tabBarSize = tabs_ ? tabs_->sizeHint() : QSize();
        o.leftCornerWidgetSize = o.rightCornerWidgetSize = QSize(0, 0);
        if (auto* bar = qobject_cast<QTabBar*>(tabs_)) {
            o.tabBarRect = bar->geometry();
            o.selectedTabRect = bar->tabRect(bar->currentIndex()).translated(bar->pos());
        }
        return o;
    }

    void arrange()
    {
        if (!tabs_) return;
        const auto o = option();
        // The style places the tabs, the pane and the contents within this widget as it would
        // inside a QTabWidget.
        tabs_->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabBar, &o, this));
        pane_ = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &o, this);
        client_->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabContents, &o, this));
        update();
    }

    QWidget* tabs_ = nullptr;
    QWidget* client_;
    QRect pane_;
};

// The widget is set after construction because SheetWidget needs this sheet's address.
TabSheet::TabSheet(std::string name, PageControl* owner) : Control(std::move(name), nullptr), owner_(owner)
{
    setWidget(new SheetWidget(this));
}

void TabSheet::setCaption(const std::string& text)
{
    // pageIndex is -1 while the sheet's widget is not in the tab widget; in that case only the
    // rows are refreshed.
    const int i = pageIndex();
    if (i >= 0) owner_->tabWidget()->setTabText(i, toQt(text));
    owner_->captionChanged();
}

std::string TabSheet::caption() const
{
    const int i = pageIndex();
    return i >= 0 ? fromQt(owner_->tabWidget()->tabText(i)) : std::string();
}

int TabSheet::pageIndex() const { return owner_->tabWidget()->indexOf(widget()); }

PageControl::PageControl(std::string name, QWidget* parent) : Control(std::move(name), new QTabWidget(parent))
{
    tabs_ = static_cast<QTabWidget*>(widget());
    // Adding the first page also moves the current index, from -1 to 0; settingByCode_ in addPage
    // hides that change.
    QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this](int) {
        if (!settingByCode_ && !muted() && onChange) onChange();
    });
}

TabSheet& PageControl::addPage(const std::string& name, const std::string& caption)
{
    pages_.push_back(std::make_unique<TabSheet>(name, this));
    settingByCode_ = true;
    tabs_->addTab(pages_.back()->widget(), toQt(caption));
    settingByCode_ = false;
    // Rebuilds the rows, when there are any, so that they include the new tab.
    captionChanged();
    return *pages_.back();
}

void PageControl::setTabsPerRow(int n)
{
    // Takes effect once only; a second call or a non-positive count does nothing.
    if (n <= 0 || rows_) return;
    // The page control becomes a box: the rows of tabs, and below them the pages without
    // their own tab bar.
    auto* box = new QWidget(tabs_->parentWidget());
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    rows_ = new TabRows(box, n, false);
    layout->addWidget(rows_);
    // The box takes the tab widget's place and geometry, and is shown only if the tab widget was,
    // before it becomes the control's widget.
    box->setGeometry(tabs_->geometry());
    tabs_->setParent(box);
    layout->addWidget(tabs_, 1);
    // The rows replace the tab widget's own bar.
    tabs_->tabBar()->hide();
    tabs_->show();
    box->setVisible(!tabs_->isHidden());
    setWidget(box);
    box->show();
    // A row click sets the tab widget's page. Its currentChanged then reaches onChange through the
    // constructor's connection and also brings the rows back in step; a page set by code updates
    // the rows the same way, quietly.
    rows_->onUserChoice = [this](int index) { tabs_->setCurrentIndex(index); };
    QObject::connect(tabs_, &QTabWidget::currentChanged, rows_, [this](int index) { rows_->setCurrent(index); });
    captionChanged();
}

void PageControl::captionChanged()
{
    if (!rows_) return;
    QStringList texts;
    for (int i = 0; i < tabs_->count(); ++i) texts << tabs_->tabText(i);
    // setTabs makes tab 0 current, so the tab widget's current page is restored right after.
    rows_->setTabs(texts);
    rows_->setCurrent(tabs_->currentIndex());
}

void PageControl::setActivePage(const TabSheet& page) { setActivePageIndex(page.pageIndex()); }

void PageControl::setActivePageIndex(int index)
{
    // Out-of-range indexes are ignored.
    if (index < 0 || index >= pageCount()) return;
    settingByCode_ = true;
    tabs_->setCurrentIndex(index);
    settingByCode_ = false;
}

int PageControl::activePageIndex() const { return tabs_->currentIndex(); }

TabSheet* PageControl::activePage()
{
    const int i = activePageIndex();
    // An index into pages_ matches a tab index because addPage appends to both in step.
    return i >= 0 ? pages_[static_cast<size_t>(i)].get() : nullptr;
}

void PageControl::setTabWidth(int pixels)
{
    // On the page control's own tabs only, not on tab controls placed on its pages.
    tabs_->tabBar()->setStyleSheet(QString("QTabBar::tab { min-width: %1px; }").arg(pixels));
}

TabControl::TabControl(std::string name, QWidget* parent, bool holdsControls) : Control(std::move(name), nullptr)
{
    // With holdsControls the bar sits inside a TabFrame, and the frame becomes the control's
    // widget; otherwise the bare bar does.
    if (holdsControls) frame_ = new TabFrame(parent);
    bar_ = new QTabBar(frame_ ? frame_ : parent);
    bar_->setExpanding(false);
    bar_->setDrawBase(!frame_);  // a frame draws the line below the tabs itself
    QObject::connect(bar_, &QTabBar::currentChanged, bar_, [this](int) {
        if (!settingByCode_ && !muted() && onChange) onChange();
    });
    if (frame_) frame_->setTabs(bar_);
    setWidget(frame_ ? static_cast<QWidget*>(frame_) : bar_);
}

QWidget* TabControl::client() const { return frame_ ? frame_->client() : nullptr; }

void TabControl::setTabsPerRow(int n)
{
    if (n <= 0 || rows_) return;
    QStringList texts;
    for (int i = 0; i < bar_->count(); ++i) texts << bar_->tabText(i);
    // The texts and the current tab are copied now, because the bar is deleted below.
    const int current = bar_->currentIndex();
    rows_ = new TabRows(bar_->parentWidget(), n, !frame_);
    rows_->setTabs(texts);
    rows_->setCurrent(current);
    // With no tab widget behind the rows, a row choice goes straight to onChange.
    rows_->onUserChoice = [this](int) {
        if (!muted() && onChange) onChange();
    };
    if (frame_) {
        frame_->setTabs(rows_);
    } else {
        // Without a frame, the rows take the bar's place and become the control's widget.
        rows_->setGeometry(bar_->geometry());
        setWidget(rows_);
    }
    // From here on every method goes through rows_, since bar_ is null.
    delete bar_;
    bar_ = nullptr;
    rows_->show();
}

void TabControl::setTabs(const std::vector<std::string>& tabs)
{
    if (rows_) {
        QStringList texts;
        for (const auto& t : tabs) texts << toQt(t);
        rows_->setTabs(texts);
        return;
    }
    // Removing tabs and then adding the first fires currentChanged; settingByCode_ keeps both from
    // reaching onChange.
    settingByCode_ = true;
    while (bar_->count() > 0) bar_->removeTab(0);
    for (const auto& t : tabs) bar_->addTab(toQt(t));
    if (!tabs.empty()) bar_->setCurrentIndex(0);
    settingByCode_ = false;
}

int TabControl::tabCount() const { return rows_ ? rows_->count() : bar_->count(); }

void TabControl::setTabIndex(int index)
{
    if (index < 0 || index >= tabCount()) return;
    // Reports nothing, because TabRows::setCurrent is quiet.
    if (rows_) return rows_->setCurrent(index);
    settingByCode_ = true;
    bar_->setCurrentIndex(index);
    settingByCode_ = false;
}

int TabControl::tabIndex() const { return rows_ ? rows_->current() : bar_->currentIndex(); }

void TabControl::userSelect(int index)
{
    // Refused when the index is out of range or the control is not effectively enabled.
    if (index < 0 || index >= tabCount() || !effectivelyEnabled()) return;
    if (rows_) return rows_->userSelect(index);
    // Unlike setTabIndex, this leaves settingByCode_ clear, so onChange fires.
    bar_->setCurrentIndex(index);
}

}  // namespace qp::ui
