/*
 * Builds the Find window and keeps its parts in step around one CharacterIndex, one GlyphCoverage
 * and one keyboard layout. Every change of search text, chosen group, sequences setting or routes
 * ends in runSearch. runSearch takes codes from the index, the chosen group or the recently used
 * list, hands them to the model and makes the first row current. currentChanged then fills the
 * details and enables copying and gathering. Routes come from a RouteService and are pushed to the
 * model, the details and the gathered text. keyRank orders search results, using the layout's own
 * ranks first and route ranks second. The group list is filled only after the results are first
 * painted.
 */
#include "find/FindWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "find/CharacterCellDelegate.h"
#include "find/CharacterDetails.h"
#include "find/CharacterIndexCache.h"
#include "find/FindResultsModel.h"
#include "find/GatheredText.h"
#include "find/GlyphCoverage.h"
#include "find/GroupList.h"
#include "find/RecentlyUsed.h"
#include "platform/KeyboardLayout.h"
#include "platform/Platform.h"
#include "routes/RouteService.h"
#include "rules/CharacterGroups.h"
#include "rules/CharacterIndex.h"
#include "rules/EmojiSequences.h"
#include "rules/FindTexts.h"
#include "rules/KeyRank.h"
#include "rules/Routes.h"
#include "rules/WindowPlacement.h"
#include "widgets/Design.h"
#include "widgets/OnScreen.h"
#include "widgets/WindowRole.h"

namespace glifora {

// The coverage lambdas keep a reference to platform, so platform must outlive the window. The
// index is opened with this window as context, so a pending cache write is dropped if the window
// goes first. The model, details and gathered text take references to *index_ and *coverage_.
FindWindow::FindWindow(Platform& platform, std::shared_ptr<const KeyboardLayout> layout,
                       bool spanish, bool sequences, const QString& family, QWidget* parent)
    : QWidget(parent, Qt::Window),
      layout_(std::move(layout)),
      spanish_(spanish),
      sequences_(sequences),
      coverage_(std::make_unique<GlyphCoverage>(
          [&platform](char32_t c) { return platform.installedFontsHave(c); },
          [&platform](char32_t c, bool wait) { return platform.familyDrawing(c, wait); })),
      index_(CharacterIndexCache::open(platform.characterData(), this)),
      search_(new QLineEdit(this)),
      groups_(new GroupList([this] { return makeGroups(); }, spanish, this)),
      groupsToggle_(new QPushButton(GroupTexts::Toggle.in(spanish), this)),
      view_(new QTableView(this)),
      model_(new FindResultsModel(*index_, *coverage_, layout_, spanish, this)),
      details_(new CharacterDetails(*index_, *coverage_, layout_, spanish, this)),
      status_(new QLabel(this)),
      copy_(new QPushButton(FindTexts::Copy.in(spanish), this)),
      gathered_(new GatheredText(*coverage_, layout_, spanish, this)) {
    namespace T = FindTexts;
    setObjectName(QStringLiteral("FindWindow"));
    setWindowTitle(T::Title.in(spanish));
    setAccessibleWindowRole(this, QAccessible::Dialog);
    // The main window ends the program; this one only closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The family is set before any view paints, so the first coverage answers use it.
    coverage_->setFamily(family);
    model_->setSequencesShown(sequences);
    details_->setSequencesShown(sequences);

    auto* label = new QLabel(T::SearchLabel.in(spanish), this);
    label->setBuddy(search_);
    search_->setObjectName(QStringLiteral("SearchLine"));
    search_->setPlaceholderText(T::SearchHint.in(spanish));
    search_->setAccessibleName(T::SearchName.in(spanish));
    search_->setAccessibleDescription(T::SearchHint.in(spanish));
    search_->setClearButtonEnabled(true);
    // The clear button, an icon alone, by what it does.
    if (auto* clear = search_->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction"))) {
        clear->setToolTip(T::ClearSearch.in(spanish));
        // The action's tooltip serves the mouse; the tool button that shows the action gets the
        // same words as its accessible name so a screen reader names it too.
        for (auto* button : search_->findChildren<QToolButton*>())
            if (button->defaultAction() == clear)
                button->setAccessibleName(T::ClearSearch.in(spanish));
    }
    groupsToggle_->setObjectName(QStringLiteral("GroupsToggle"));
    groupsToggle_->setCheckable(true);
    // The groups start shown. setGroupsShown keeps this button and the list's visibility in step
    // afterwards.
    groupsToggle_->setChecked(true);
    // Not an auto-default button, so Return in the search line reaches returnPressed, which
    // copies, instead of toggling the groups.
    groupsToggle_->setAutoDefault(false);
    groupsToggle_->setToolTip(GroupTexts::ToggleTip.in(spanish));

    view_->setObjectName(QStringLiteral("Results"));
    view_->setAccessibleName(T::Results.in(spanish));
    view_->setModel(model_);
    view_->setItemDelegateForColumn(FindResultsModel::CharacterColumn,
                                    new CharacterCellDelegate(*coverage_, view_));
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of walking its cells.
    view_->setTabKeyNavigation(false);
    view_->setWordWrap(false);
    view_->setShowGrid(false);
    view_->setAlternatingRowColors(true);
    view_->verticalHeader()->hide();
    // Every row as high: the view never measures a hundred thousand rows.
    const int rowHeight = fontMetrics().height() * 2;
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(rowHeight);
    QHeaderView* columns = view_->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setHighlightSections(false);
    // Each column as wide as its widest content and never narrower than its
    // title, which the header measures in its own font and style.
    const auto fit = [columns](int column, int content) {
        columns->resizeSection(column, qMax(content, columns->sectionSizeHint(column)));
    };
    // The character cell is a square of the row height plus a small margin.
    fit(FindResultsModel::CharacterColumn, rowHeight + 8);
    // The widest code text there can be, with padding.
    fit(FindResultsModel::CodeColumn,
        fontMetrics().horizontalAdvance(QStringLiteral("U+10FFFF")) + 16);
    // A long key combination as a width sample; routesChanged may widen this column later.
    fit(FindResultsModel::KeysColumn,
        fontMetrics().horizontalAdvance(QStringLiteral("Mayús+ AltGr+ `, Mayús+ A")));
    // The names take whatever width the fixed columns leave.
    columns->setSectionResizeMode(FindResultsModel::NameColumn, QHeaderView::Stretch);

    status_->setObjectName(QStringLiteral("StatusLine"));
    copy_->setObjectName(QStringLiteral("CopyButton"));
    copy_->setAutoDefault(false);
    // Enabled by currentChanged only while a result is current.
    copy_->setEnabled(false);

    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(search_, 1);
    top->addWidget(groupsToggle_);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(groups_);
    split->addWidget(view_);
    split->addWidget(details_);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setStretchFactor(2, 0);
    split->setChildrenCollapsible(false);
    // The details read whole beside the results: about 36 characters wide.
    details_->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(copy_);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    suggestion_ = new QLabel(this);
    suggestion_->setObjectName(QStringLiteral("SuggestionLine"));
    suggestion_->hide();
    box->addWidget(suggestion_);
    box->addWidget(split, 1);
    box->addWidget(gathered_);
    box->addLayout(bottom);
    // Wider by the groups; taller by the gathered text, and by a few lines
    // for the details' related characters.
    resize(qMax(820, details_->minimumWidth() * 3) + groups_->minimumWidth(),
           520 + gathered_->sizeHint().height() + 4 * fontMetrics().height());

    // Every keystroke searches again.
    connect(search_, &QLineEdit::textChanged, this, &FindWindow::runSearch);
    connect(search_, &QLineEdit::returnPressed, this, &FindWindow::copyCurrent);
    connect(groups_, &GroupList::chosenChanged, this, &FindWindow::runSearch);
    // The toggle both applies the change and reports it, so the owner can remember the choice.
    connect(groupsToggle_, &QPushButton::toggled, this, [this](bool shown) {
        setGroupsShown(shown);
        Q_EMIT groupsShownChanged(shown);
    });
    // currentChanged is the single place that reacts to a new current row, whether the keyboard,
    // the mouse or runSearch moved it.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FindWindow::currentChanged);
    connect(view_, &QAbstractItemView::doubleClicked, this, &FindWindow::copyCurrent);
    connect(copy_, &QPushButton::clicked, this, &FindWindow::copyCurrent);
    auto* copyKeys = new QShortcut(QKeySequence::Copy, this);
    connect(copyKeys, &QShortcut::activated, this, &FindWindow::copyCurrent);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // The search line is filtered for arrow keys and Ctrl+C, and the table for Return.
    search_->installEventFilter(this);
    view_->installEventFilter(this);
    // The groups are listed once the results are first painted.
    view_->viewport()->installEventFilter(this);
    setTabOrder(search_, groupsToggle_);
    // treeUnfilled gives the group tree before it is filled, so the tab order can be set now.
    setTabOrder(groupsToggle_, groups_->treeUnfilled());
    setTabOrder(groups_->treeUnfilled(), view_);
    // The gathered text takes the current result; a related character in
    // the details is looked up.
    gathered_->watchResults(this, view_);
    connect(gathered_, &GatheredText::addRequested, this, &FindWindow::gatherCurrent);
    connect(gathered_, &GatheredText::statusText, status_, &QLabel::setText);
    connect(details_, &CharacterDetails::characterChosen, this, &FindWindow::lookUp);
    // What is gathered counts as used, as what is copied does.
    connect(gathered_, &GatheredText::gathered, this,
            [](const QString& text) { RecentlyUsed::add(text); });

    // The ranks come before the first search, because keyRank reads ranks_.
    buildRanks();
    runSearch();
}

FindWindow::~FindWindow() = default;

void FindWindow::buildRanks() {
    ranks_.clear();
    // Each character the layout types gets its rank as an int; keyRank treats a missing entry,
    // read as -1, as not typed.
    for (const auto& [c, rank] : typedRanks(*layout_, sequences_))
        ranks_.insert(c, static_cast<int>(rank));
}

void FindWindow::setFamily(const QString& family) {
    coverage_->setFamily(family);
    // The model, the details and the gathered text each redraw what the family affects.
    model_->familyChanged();
    details_->familyChanged();
    gathered_->familyChanged();
}

void FindWindow::setSequencesShown(bool shown) {
    if (shown == sequences_)
        return;
    sequences_ = shown;
    // The ranks depend on whether sequences count as typing, so they are rebuilt before the new
    // search orders results with them.
    buildRanks();
    model_->setSequencesShown(shown);
    details_->setSequencesShown(shown);
    gathered_->setSequencesShown(shown);
    runSearch();
}

void FindWindow::setRoutes(RouteService* routes) {
    if (routes == routeService_)
        return;
    // Only the old service's connections to this window are cut; its other receivers keep theirs.
    if (routeService_)
        disconnect(routeService_, nullptr, this, nullptr);
    routeService_ = routes;
    if (routes) {
        connect(routes, &RouteService::indexFound, this, &FindWindow::routesChanged);
        // The index may arrive later, through indexFound, which runs routesChanged again.
        routes->wantIndex();
    }
    // Applies at once whatever the service already holds, or clears routes when there is no
    // service.
    routesChanged();
}

void FindWindow::setRoutesShown(bool shown) {
    if (shown == routesShown_)
        return;
    routesShown_ = shown;
    routesChanged();
}

void FindWindow::routesChanged() {
    // Null when there is no service or routes are switched off; otherwise the service's index for
    // this window's layout, which may itself still be null.
    std::shared_ptr<const RouteIndex> routes =
        routeService_ && routesShown_ ? routeService_->index(layout_.get()) : nullptr;
    // The same index (or null twice) changes nothing, so no search runs.
    if (routes == routes_)
        return;
    routes_ = std::move(routes);
    model_->setRoutes(routes_);
    details_->setRoutes(routes_);
    gathered_->setRoutes(routes_);
    if (routes_) {
        // The keys column holds every route whole, in italics. Measured in
        // the family alone: a key's symbol it lacks counts as its box, about
        // as wide as the fallback's glyph, and no fallback font is loaded
        // (seconds with thousands of families installed).
        QFont italic = inChosenFamily(view_->font(), view_->font().family());
        italic.setItalic(true);
        const QFontMetrics metrics(italic);
        int widest = 0;
        // Only each character's first route is measured, because that is the one a key cell shows.
        for (const auto& [c, found] : routes_->routes)
            if (!found.empty())
                widest = std::max(
                    widest, metrics.horizontalAdvance(routeCellText(found.front(), spanish_)));
        QHeaderView* columns = view_->horizontalHeader();
        // The text plus the focus frame's margin on both sides and a few pixels of air.
        int room = widest + 2 * view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
        // The names keep room for some twenty letters: the few routes longer
        // than what is left are read whole in their tooltip and the details.
        const int others = columns->sectionSize(FindResultsModel::CharacterColumn) +
                           columns->sectionSize(FindResultsModel::CodeColumn);
        const int names = std::max(columns->sectionSizeHint(FindResultsModel::NameColumn),
                                   20 * fontMetrics().averageCharWidth());
        // Capped so that the names keep their room: with a viewport 900 wide, fixed columns of 150
        // and names needing 200, the keys column gets at most 550.
        room = std::min(room, view_->viewport()->width() - others - names);
        // The column only widens here; a width the user dragged wider stays.
        if (columns->sectionSize(FindResultsModel::KeysColumn) < room)
            columns->resizeSection(FindResultsModel::KeysColumn, room);
    }
    // The new order, with the same result current where it still is.
    const QModelIndex current = view_->currentIndex();
    // With no current row there is nothing to restore, so a plain search runs.
    if (!current.isValid()) {
        runSearch();
        return;
    }
    const auto c = static_cast<char32_t>(current.data(FindResultsModel::CodePointRole).toUInt());
    // While the flag is set, currentChanged ignores the first row that runSearch makes current and
    // the old character being put back, so the details do not flash to another character.
    keepingCurrent_ = true;
    runSearch();
    const std::vector<char32_t>& results = model_->results();
    const auto at = std::find(results.begin(), results.end(), c);
    if (at != results.end())
        view_->setCurrentIndex(model_->index(static_cast<int>(at - results.begin()), 0));
    keepingCurrent_ = false;
    const QModelIndex now = view_->currentIndex();
    // currentChanged runs once only when the old character is no longer among the results; if it
    // was restored, the details already show it.
    if (!now.isValid() || now.data(FindResultsModel::CodePointRole).toUInt() != c)
        currentChanged();
}

void FindWindow::lookUp(char32_t c) {
    // Setting the text fires textChanged, which runs the search for that one character.
    search_->setText(QString::fromUcs4(&c, 1));
}

void FindWindow::placeBeside(const QWidget* main) {
    // Before its first showing, this window's frame is taken to be as thick
    // as the main window's.
    const QMargins frame = windowFrame(this, main);
    const QRect room = roomOf(main);
    // Where the list of groups leaves no room beside the main window, the
    // window opens as wide as without it, the results narrower.
    const int withoutGroups = qMax(820, details_->minimumWidth() * 3);
    // Width left beside the main window after its frame, an 8-pixel gap and this window's frame;
    // with a 1920-wide room, a 900-wide main window and 1-pixel frames, that is 1010.
    const int beside =
        room.width() - main->frameGeometry().width() - 8 - frame.left() - frame.right();
    // The window shrinks only when it does not fit beside the main window, and never below its
    // width without groups.
    if (width() > beside && width() > withoutGroups)
        resize(qMax(withoutGroups, beside), height());
    // The smallest size the window accepts, frame included, so placement never squeezes it below
    // that.
    const QSize least = minimumSize().expandedTo(minimumSizeHint()).grownBy(frame);
    placeWhole(this, besidePlace(room, main->frameGeometry(), size().grownBy(frame), 8, least),
               frame, room);
}

void FindWindow::bringUp() {
    // The recently used as they are now, when an empty line lists them.
    if (!isVisible() && search_->text().trimmed().isEmpty())
        runSearch();
    show();
    raise();
    activateWindow();
    // Focus and a full selection in the search line: the first key typed replaces the old search.
    search_->setFocus();
    search_->selectAll();
}

QString FindWindow::statusLine() const {
    return status_->text();
}

QString FindWindow::suggestionLine() const {
    // Empty while no suggestion is shown, whatever text the hidden label still holds.
    return suggestion_->isHidden() ? QString() : suggestion_->text();
}

std::function<int(char32_t)> FindWindow::keyRank() const {
    return [this](char32_t c) {
        // A rank from the layout's own keys wins. Otherwise the first route's rank is used, and
        // KeyRank::Nothing when there is neither.
        const int typed = ranks_.value(c, -1);
        if (typed >= 0)
            return typed;
        return routes_ ? searchRankOf(routes_->first(c)) : static_cast<int>(KeyRank::Nothing);
    };
}

std::vector<char32_t> FindWindow::typedFound(const QString& line) {
    // The same call runSearch makes for the Typed group; the Typed group calls it with an empty
    // line to list its members.
    return index_->find(line, keyRank(), true, spanish_).codes;
}

std::vector<char32_t> FindWindow::recentCodes() const {
    std::vector<char32_t> out;
    for (const QString& entry : RecentlyUsed::instance().entries()) {
        const QList<uint> codes = entry.toUcs4();
        // A single code point the index knows is listed as itself, and a text sequenceResult
        // recognises is listed as its sequence code; any other entry is skipped.
        if (codes.size() == 1 && index_->contains(codes.front()))
            out.push_back(codes.front());
        else if (const char32_t sequence = sequenceResult(
                     std::u32string_view(reinterpret_cast<const char32_t*>(codes.constData()),
                                         static_cast<std::size_t>(codes.size()))))
            out.push_back(sequence);
    }
    return out;
}

std::vector<CharacterGroup> FindWindow::makeGroups() {
    namespace T = GroupTexts;
    std::vector<CharacterGroup> groups;
    // Recent and Typed come first, with names in both languages. Their members come from lambdas,
    // so they are worked out each time the group is read, not stored.
    groups.push_back({GroupKeys::Recent,
                      {},
                      T::Recent.in(true),
                      T::Recent.in(false),
                      [this] { return recentCodes(); },
                      false});
    groups.push_back({GroupKeys::Typed,
                      {},
                      T::Typed.in(true),
                      T::Typed.in(false),
                      [this] { return typedFound({}); },
                      false});
    // The fixed groups from the character data follow, in the order characterGroups gives.
    for (CharacterGroup& group : characterGroups(index_->data(), spanish_))
        groups.push_back(std::move(group));
    return groups;
}

void FindWindow::setGroupsShown(bool shown) {
    groupsToggle_->setChecked(shown);
    groups_->setVisible(shown);
    // A group no longer in sight narrows nothing.
    if (!shown && groups_->chosen())
        groups_->choose(QString());
}

bool FindWindow::groupsShown() const {
    return groupsToggle_->isChecked();
}

void FindWindow::runSearch() {
    // No group: the search over every character, or the recently used
    // with an empty line. A group: its own characters with an empty line,
    // else what the search finds of them, in the search's order.
    const CharacterGroup* group = groups_->chosen();
    const bool blank = search_->text().trimmed().isEmpty();
    SearchResult found;
    // Four cases. The Typed group always searches with the typed flag, even with a blank line.
    // Another group with a blank line lists its own items. No group with a blank line lists the
    // recently used. Otherwise the text is searched and the results are narrowed to the chosen
    // group.
    if (group && group->key == GroupKeys::Typed)
        found = index_->find(search_->text(), keyRank(), true, spanish_);
    else if (blank && group)
        found.codes = groups_->items();
    else if (blank)
        found.codes = recentCodes();
    else {
        found = index_->find(search_->text(), keyRank(), false, spanish_);
        // within keeps the search's order; with no group chosen, it is expected to pass every code
        // through.
        found.codes = groups_->within(std::move(found.codes));
    }
    namespace T = FindTexts;
    // The suggestion line appears only when the search corrected words, and shows the corrected
    // words after DidYouMean.
    suggestion_->setText(found.corrected.isEmpty()
                             ? QString()
                             : T::DidYouMean.in(spanish_) + u' ' + found.corrected.join(u' '));
    suggestion_->setHidden(found.corrected.isEmpty());
    model_->setResults(std::move(found.codes));
    const int count = model_->rowCount();
    // No results for a blank line (for example, nothing used yet) leaves the status empty rather
    // than saying nothing was found.
    if (count == 0)
        status_->setText(search_->text().trimmed().isEmpty() ? QString()
                                                             : T::NothingFound.in(spanish_));
    else if (count == 1)
        status_->setText(T::FoundOne.in(spanish_));
    else
        status_->setText(T::Found.in(spanish_).arg(
            QLocale(spanish_ ? QLocale::Spanish : QLocale::English).toString(count)));
    // After the reset no row is current, so making row 0 current emits currentChanged. With no
    // rows no signal would come, so it is called directly to clear the details.
    if (count > 0)
        view_->setCurrentIndex(model_->index(0, 0));
    else
        currentChanged();
}

void FindWindow::currentChanged() {
    // Muted while routesChanged puts the previous character back.
    if (keepingCurrent_)
        return;
    const QModelIndex current = view_->currentIndex();
    copy_->setEnabled(current.isValid());
    gathered_->setAddEnabled(current.isValid());
    if (!current.isValid()) {
        details_->clear();
        return;
    }
    const auto c = static_cast<char32_t>(current.data(FindResultsModel::CodePointRole).toUInt());
    details_->showCharacter(c);
    // For a sequence row this is the sequence's result code, not a plain code point.
    Q_EMIT currentCharacterChanged(c);
}

bool FindWindow::copyCurrent() {
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid())
        return false;
    const auto c = static_cast<char32_t>(current.data(FindResultsModel::CodePointRole).toUInt());
    // resultText turns a sequence code back into the whole sequence, so a sequence is copied
    // whole.
    const QString text = resultText(c);  // an emoji sequence whole
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    // The clipboard is read back to confirm the copy. Only text that really reached it is added to
    // the recently used list and reported as copied.
    const bool copied = clipboard->text() == text;
    if (copied)
        RecentlyUsed::add(text);
    status_->setText(copied ? FindTexts::Copied.in(spanish_).arg(text)
                            : FindTexts::CopyFailed.in(spanish_));
    return copied;
}

bool FindWindow::gatherCurrent() {
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid())
        return false;
    // A sequence is gathered whole, as it is copied.
    const QString text =
        resultText(static_cast<char32_t>(current.data(FindResultsModel::CodePointRole).toUInt()));
    // A code resultText cannot turn into text adds nothing and reports failure to the caller.
    if (text.isEmpty())
        return false;
    gathered_->append(text);
    return true;
}

bool FindWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::Paint && watched == view_->viewport()) {
        // The filter removes itself on the first paint, so the groups are filled once.
        view_->viewport()->removeEventFilter(this);
        // A timer of the event loop, not a posted call: the painted window
        // reaches the screen first.
        auto* later = new QTimer(this);
        later->setSingleShot(true);
        // The timer deletes itself after it fires, so each window creates at most one.
        connect(later, &QTimer::timeout, groups_, &GroupList::fill);
        connect(later, &QTimer::timeout, later, &QObject::deleteLater);
        later->start(0);
    }
    if (e->type() == QEvent::ShortcutOverride && watched == search_) {
        // Ctrl+C in the search line copies its selected text when there is
        // some, else the current result.
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->matches(QKeySequence::Copy) && !search_->hasSelectedText()) {
            // Ignoring the override keeps the line edit from claiming Ctrl+C. Returning true stops
            // it there, so the window's Copy shortcut copies the current result instead.
            e->ignore();
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress && watched == search_) {
        // The keys that move in a list move in the results from the line.
        auto* key = static_cast<QKeyEvent*>(e);
        switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                // The same event goes to the table, and returning true keeps the line edit from
                // acting on it.
                QApplication::sendEvent(view_, e);
                return true;
            default:
                break;
        }
    }
    if (e->type() == QEvent::KeyPress && watched == view_) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Return and Enter in the table copy the current result instead of taking the view's
        // default action.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            copyCurrent();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void FindWindow::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Emitted on every hide, whether by Escape, the close button or the owner hiding the window.
    Q_EMIT closed();
}

}  // namespace glifora
