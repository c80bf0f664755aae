#pragma once

#include <QObject>
#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "routes/RouteIndex.h"
#include "routes/TableRoutes.h"

namespace glifora {

class KeyboardLayout;

// The other ways to type the characters a layout does not type, as the
// table, the Find window and the keyboard picture ask them. The routes of
// codes 0 to 255 are found on a worker thread once the service is started
// (after the window's first paint), never on the thread that handles keys;
// until they arrive a cell simply has none.
class RouteService : public QObject {
    Q_OBJECT
public:
    explicit RouteService(QObject* parent = nullptr);
    ~RouteService() override;

    // The layout whose routes are wanted; a search under way for another
    // is dropped. Searches only once started.
    void setLayout(std::shared_ptr<const KeyboardLayout> layout);
    // Starts searching (and searches from now on at each new layout).
    void start();
    bool started() const { return started_; }
    // The layout whose routes are wanted.
    const std::shared_ptr<const KeyboardLayout>& layout() const { return layout_; }

    // Whether the routes of this very layout are all found.
    bool ready(const KeyboardLayout* layout) const;
    // The route a key cell of this layout shows for a code 0 to 255; null
    // when it has none or it is not found yet.
    const Route* cellRoute(const KeyboardLayout* layout, int code) const;
    // Every route of a code, any code point, the Unicode input last; found
    // on the calling thread from what the search keeps (above 255 it
    // compiles every other layout: the windows ask the index instead).
    std::vector<Route> routesOf(int code) const;

    // Asks for the index of every route of every code point (the Find
    // window's): searched on the worker once the cells' routes are found,
    // for this layout and each next one.
    void wantIndex();
    // The index of this very layout; null until it is found.
    std::shared_ptr<const RouteIndex> index(const KeyboardLayout* layout) const;

    // The keymap a route of the current layout is pressed on: the other
    // group, the layout with a Compose key, the other layout compiled on the
    // same model; kept for the next question. Null for the Unicode input.
    // Made on the calling thread (the keyboard picture's), once each.
    std::shared_ptr<const KeyboardLayout> keymapOf(const Route& route) const;

Q_SIGNALS:
    // The cells' routes of the current layout are found.
    void routesFound();
    // The index of the current layout is found.
    void indexFound();

private:
    void search();
    void searchIndex();
    void stop();

    std::shared_ptr<const KeyboardLayout> layout_;
    bool started_ = false;
    // The layout the cells' routes below belong to.
    std::shared_ptr<const KeyboardLayout> found_;
    TableRoutes routes_;
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    int searches_ = 0;
    bool indexWanted_ = false;
    std::shared_ptr<const KeyboardLayout> indexed_;
    std::shared_ptr<const RouteIndex> index_;
    // keymapOf's answers for layout_, by kind, layout, variant and group.
    mutable std::map<QString, std::shared_ptr<const KeyboardLayout>> keymaps_;
};

}  // namespace glifora
