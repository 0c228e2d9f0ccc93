#pragma once
#include <string>
#include <memory>
#include <vector>

#include "platform/ui/controls.h"

class QTabWidget;
class QTabBar;
class QWidget;

namespace qp::ui {

class PageControl;
class TabRows;
class TabFrame;

// One page of a page control; holds controls. onShow fires each time the page becomes the
// shown one (also when its window is first shown with it active).
class TabSheet : public Control {
public:
    TabSheet(std::string name, PageControl* owner);
    void setCaption(const std::string& text);
    std::string caption() const;
    int pageIndex() const;

    Handler onShow;

private:
    PageControl* owner_;
};

// Pages with tabs. Setting the active page by code shows it, which fires its onShow; a
// user's choice of a tab does the same.
class PageControl : public Control {
public:
    PageControl(std::string name, QWidget* parent);
    TabSheet& addPage(const std::string& name, const std::string& caption);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    TabSheet& page(int index) { return *pages_.at(static_cast<size_t>(index)); }
    void setActivePage(const TabSheet& page);
    void setActivePageIndex(int index);
    int activePageIndex() const;
    TabSheet* activePage();
    void setTabWidth(int pixels);
    // Lays the tabs out in rows of n (0: one row), for pages whose tabs are wider than the
    // control. The rows sit above the pages; the event rules stay the same.
    void setTabsPerRow(int n);

    Handler onChange;  // after a user's choice of another page

    QTabWidget* tabWidget() const { return tabs_; }
    // The tab text of a page changed (its sheet tells the control).
    void captionChanged();

private:
    QTabWidget* tabs_;
    std::vector<std::unique_ptr<TabSheet>> pages_;
    bool settingByCode_ = false;
    TabRows* rows_ = nullptr;  // owned by the widget tree
};

// Tabs without pages: the tab index is a value that the editor reads. Setting it by code
// fires nothing; a user's choice of another tab fires onChange.
//
// One that holds controls draws the frame of a page control below its tabs and places the
// controls whose parent it is inside that frame; the tabs choose what those controls show,
// not which of them are shown.
class TabControl : public Control {
public:
    TabControl(std::string name, QWidget* parent, bool holdsControls = false);
    void setTabs(const std::vector<std::string>& tabs);
    int tabCount() const;
    void setTabIndex(int index);
    int tabIndex() const;
    // Lays the tabs out in rows of n (0: one row); call before the bounds are set.
    void setTabsPerRow(int n);

    Handler onChange;

    // Simulates the user's choice of a tab (tests, and the widget itself).
    void userSelect(int index);

    // Where the controls it holds live: the inside of its frame; null when it holds none.
    QWidget* client() const;

private:
    QTabBar* bar_;
    bool settingByCode_ = false;
    TabRows* rows_ = nullptr;    // set while the tabs are in rows; owned by the widget tree
    TabFrame* frame_ = nullptr;  // set when it holds controls; owned by the widget tree
};

}  // namespace qp::ui
