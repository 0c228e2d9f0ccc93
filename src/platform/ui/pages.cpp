#include "platform/ui/pages.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

#include "platform/ui/qt_text.h"

namespace qp::ui {

namespace {
// Reports a page's show events to its wrapper.
class SheetWidget : public QWidget {
public:
    explicit SheetWidget(TabSheet* owner) : owner_(owner) {}

protected:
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

TabSheet::TabSheet(std::string name, PageControl* owner) : Control(std::move(name), nullptr), owner_(owner)
{
    setWidget(new SheetWidget(this));
}

void TabSheet::setCaption(const std::string& text)
{
    const int i = pageIndex();
    if (i >= 0) owner_->tabWidget()->setTabText(i, toQt(text));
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
    return *pages_.back();
}

void PageControl::setActivePage(const TabSheet& page) { setActivePageIndex(page.pageIndex()); }

void PageControl::setActivePageIndex(int index)
{
    if (index < 0 || index >= pageCount()) return;
    settingByCode_ = true;
    tabs_->setCurrentIndex(index);
    settingByCode_ = false;
}

int PageControl::activePageIndex() const { return tabs_->currentIndex(); }

TabSheet* PageControl::activePage()
{
    const int i = activePageIndex();
    return i >= 0 ? pages_[static_cast<size_t>(i)].get() : nullptr;
}

void PageControl::setTabWidth(int pixels)
{
    // On the page control's own tabs only, not on tab controls placed on its pages.
    tabs_->tabBar()->setStyleSheet(QString("QTabBar::tab { min-width: %1px; }").arg(pixels));
}

TabControl::TabControl(std::string name, QWidget* parent) : Control(std::move(name), new QTabBar(parent))
{
    bar_ = static_cast<QTabBar*>(widget());
    bar_->setExpanding(false);
    bar_->setDrawBase(true);
    QObject::connect(bar_, &QTabBar::currentChanged, bar_, [this](int) {
        if (!settingByCode_ && !muted() && onChange) onChange();
    });
}

void TabControl::setTabs(const std::vector<std::string>& tabs)
{
    settingByCode_ = true;
    while (bar_->count() > 0) bar_->removeTab(0);
    for (const auto& t : tabs) bar_->addTab(toQt(t));
    if (!tabs.empty()) bar_->setCurrentIndex(0);
    settingByCode_ = false;
}

int TabControl::tabCount() const { return bar_->count(); }

void TabControl::setTabIndex(int index)
{
    if (index < 0 || index >= bar_->count()) return;
    settingByCode_ = true;
    bar_->setCurrentIndex(index);
    settingByCode_ = false;
}

int TabControl::tabIndex() const { return bar_->currentIndex(); }

void TabControl::userSelect(int index)
{
    if (index < 0 || index >= bar_->count() || !effectivelyEnabled()) return;
    bar_->setCurrentIndex(index);
}

}  // namespace qp::ui
