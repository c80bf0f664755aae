/*
 * Runs the route searches of the current layout on one worker thread at a time: first the table's
 * routes of codes 0 to 255, then the index once it is wanted. Each search copies the keymap from
 * its text and shares a cancel flag with the service. It posts its result back to the object's
 * thread, where searches_ throws away the answers of any older search. stop cancels and joins the
 * running worker before another starts.
 */
#include "routes/RouteService.h"

#include "platform/KeyboardLayout.h"
#include "platform/RouteKeymaps.h"
#include "routes/LayoutAnswers.h"
#include "routes/RouteIndexCache.h"

namespace glifora {

RouteService::RouteService(QObject* parent) : QObject(parent) {}

// Joining here keeps the worker from touching members after destruction, and Qt drops any result
// already posted once the object is gone.
RouteService::~RouteService() {
    stop();
}

void RouteService::stop() {
    if (cancel_)
        cancel_->store(true);
    // join blocks the calling thread until the worker sees the flag and returns.
    if (worker_.joinable())
        worker_.join();
    cancel_.reset();
}

void RouteService::setLayout(std::shared_ptr<const KeyboardLayout> layout) {
    if (layout == layout_)
        return;
    layout_ = std::move(layout);
    // keymapOf's keymaps were built from the old layout.
    keymaps_.clear();
    if (started_)
        search();
}

void RouteService::start() {
    if (started_)
        return;
    started_ = true;
    search();
}

void RouteService::search() {
    stop();
    // Each search takes a new number; a result carrying an older number is dropped when it
    // arrives.
    const int search = ++searches_;
    // Without a keymap there is nothing to search, so the empty routes are published at once.
    if (!layout_ || !layout_->hasKeymap()) {
        found_ = layout_;
        routes_ = {};
        Q_EMIT routesFound();
        if (indexWanted_)
            searchIndex();
        return;
    }
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    // The worker owns what it reads; the answer comes back through the
    // event loop, and only for the search still wanted.
    // xkbcommon's objects are not shared between threads: the worker
    // searches a keymap of its own, made from the active one's text.
    worker_ = std::thread(
        [this, layout = layout_, text = keymapText(*layout_), cancel = cancel_, search] {
            const auto copy = layoutFromKeymapText(text, *layout);
            auto routes = std::make_shared<TableRoutes>(copy ? findTableRoutes(*copy, cancel.get())
                                                             : TableRoutes{});
            // A cancelled search posts nothing, so its stale result never arrives.
            if (cancel->load())
                return;
            QMetaObject::invokeMethod(
                this,
                [this, layout, routes, search] {
                    if (search != searches_)
                        return;
                    found_ = layout;
                    routes_ = std::move(*routes);
                    Q_EMIT routesFound();
                    if (indexWanted_)
                        searchIndex();
                },
                Qt::QueuedConnection);
        });
}

void RouteService::wantIndex() {
    if (indexWanted_)
        return;
    indexWanted_ = true;
    // If the cells' routes are not in yet, search's callback starts the index when they arrive.
    if (found_ && found_ == layout_)
        searchIndex();
}

// After the cells' routes, on the same worker: one search at a time, so the
// table's routes come first and never wait for the index.
void RouteService::searchIndex() {
    if (!layout_ || indexed_ == layout_)
        return;
    // The worker joined here is the finished table search, so the two searches never run together.
    stop();
    // The number is not raised, because the index belongs to the same search; a later setLayout's
    // search makes it stale.
    const int search = searches_;
    if (!layout_->hasKeymap()) {
        indexed_ = layout_;
        index_ = std::make_shared<RouteIndex>();
        Q_EMIT indexFound();
        return;
    }
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    worker_ = std::thread([this, layout = layout_, text = keymapText(*layout_), cancel = cancel_,
                           search] {
        const auto copy = layoutFromKeymapText(text, *layout);
        auto index = std::make_shared<const RouteIndex>(copy ? cachedRouteIndex(*copy, cancel.get())
                                                             : RouteIndex{});
        if (cancel->load())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, layout, index, search] {
                if (search != searches_)
                    return;
                indexed_ = layout;
                index_ = index;
                Q_EMIT indexFound();
            },
            Qt::QueuedConnection);
    });
}

std::shared_ptr<const RouteIndex> RouteService::index(const KeyboardLayout* layout) const {
    return layout && indexed_.get() == layout ? index_ : nullptr;
}

bool RouteService::ready(const KeyboardLayout* layout) const {
    return layout && found_.get() == layout;
}

const Route* RouteService::cellRoute(const KeyboardLayout* layout, int code) const {
    if (!ready(layout) || code < 0 || code > 255)
        return nullptr;
    const std::optional<Route>& r = routes_[static_cast<std::size_t>(code)];
    return r ? &*r : nullptr;
}

// Works from layout_ on the calling thread and reads none of the worker's results.
std::vector<Route> RouteService::routesOf(int code) const {
    if (!layout_)
        return {};
    std::vector<Route> routes = everyRoute(*layout_, code);
    routes.push_back(unicodeRoute(code, ibusRunning()));
    return routes;
}

}  // namespace glifora

namespace glifora {

std::shared_ptr<const KeyboardLayout> RouteService::keymapOf(const Route& route) const {
    if (!layout_ || route.kind == RouteKind::Unicode)
        return nullptr;
    // Routes of the same kind, choice and group share one keymap. For example, a Layout route of
    // de, variant nodeadkeys, group 0 has the key "<kind number>|de(nodeadkeys)0".
    const QString key = QString::number(static_cast<int>(route.kind)) + u'|' + route.choice.layout +
                        u'(' + route.choice.variant + u')' + QString::number(route.group);
    const auto it = keymaps_.find(key);
    if (it != keymaps_.end())
        return it->second;
    std::shared_ptr<const KeyboardLayout> keymap;
    switch (route.kind) {
        case RouteKind::Group:
            keymap = layoutInGroup(*layout_, route.group);
            break;
        case RouteKind::Compose:
            keymap = layoutWithComposeKey(*layout_);
            break;
        case RouteKind::Layout:
            keymap = compileLayoutChoice(route.choice, layout_->names().model);
            break;
        case RouteKind::Unicode:
            break;
    }
    // A null keymap is kept too, so a failing compile is not retried until setLayout clears the
    // map.
    keymaps_.emplace(key, keymap);
    return keymap;
}

}  // namespace glifora
