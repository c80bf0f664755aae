#pragma once

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace glifora {

class CharacterDetails;
struct CharacterGroup;
class CharacterIndex;
class FindResultsModel;
class GatheredText;
class GroupList;
class GlyphCoverage;
class KeyboardLayout;
class Platform;
class RouteService;
struct RouteIndex;

// The window that finds any character of Unicode by its name, its code or
// itself, and says which keys type it on the layout in use. Results follow
// each keystroke in the search line; the current one is shown in detail
// and copied alone to the clipboard with Copy, Ctrl+C, Enter or a
// double-click. Escape closes it. Everything it knows of names is loaded
// when it is made, never before.
class FindWindow : public QWidget {
    Q_OBJECT
public:
    FindWindow(Platform& platform, std::shared_ptr<const KeyboardLayout> layout, bool spanish,
               bool sequences, const QString& family, QWidget* parent = nullptr);
    ~FindWindow() override;

    // The family chosen in the main window.
    void setFamily(const QString& family);
    // Whether the keys shown include dead-key and Compose sequences.
    void setSequencesShown(bool shown);
    // The other ways to type what the layout does not, from the service's
    // index (asked for here, found on its worker): shown in the keys column
    // and the details, and ranked after what the layout types. They come
    // when found, keeping the current result.
    void setRoutes(RouteService* routes);
    // The table menu's switch of other ways.
    void setRoutesShown(bool shown);
    bool routesShown() const { return routesShown_; }
    // Looks a character up, as if it had been typed in the search line.
    void lookUp(char32_t c);
    // Places the window beside `main` where its screen has room, else over
    // it, whole on that screen.
    void placeBeside(const QWidget* main);
    // Shows the window in front, with the search line ready to type in.
    void bringUp();

    QLineEdit* searchLine() const { return search_; }
    QTableView* resultsView() const { return view_; }
    // The groups beside the results ("What this keyboard types" among
    // them) and the button that shows and hides them.
    GroupList* groupList() const { return groups_; }
    QPushButton* groupsToggle() const { return groupsToggle_; }
    void setGroupsShown(bool shown);
    bool groupsShown() const;
    CharacterDetails* details() const { return details_; }
    QPushButton* copyButton() const { return copy_; }
    // The text gathered under the results, with how to type it.
    GatheredText* gatheredText() const { return gathered_; }
    // The line under the results: their number, "Nothing found", "Copied".
    QString statusLine() const;
    // The line above the results when a misspelt search was read with other
    // words: "Did you mean… heart"; empty otherwise.
    QString suggestionLine() const;

    // Copies the current result alone to the clipboard; false when there is
    // none.
    bool copyCurrent();
    // Appends the current result to the gathered text; false when there is
    // none.
    bool gatherCurrent();

Q_SIGNALS:
    // The current result changed (also to the first result of a search).
    void currentCharacterChanged(char32_t c);
    // The window was closed or hidden.
    void closed();
    // The list of groups was shown or hidden from its button.
    void groupsShownChanged(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void buildRanks();
    // The groups the list offers: the recently used, what the layout
    // types, then Unicode's.
    std::vector<CharacterGroup> makeGroups();
    // The characters the layout types, by rank; with a line, those of them
    // it finds.
    std::vector<char32_t> typedFound(const QString& line);
    // The recently used that are characters or emoji sequences, most
    // recent first.
    std::vector<char32_t> recentCodes() const;
    // A character's rank: what the layout types by its rank, then what
    // another way types by that way's, then the rest.
    std::function<int(char32_t)> keyRank() const;
    void runSearch();
    void currentChanged();
    // The index of routes is found or switched: the cells, details and
    // order take it, the current result kept.
    void routesChanged();

    std::shared_ptr<const KeyboardLayout> layout_;
    bool spanish_;
    bool sequences_;
    std::unique_ptr<GlyphCoverage> coverage_;
    std::unique_ptr<CharacterIndex> index_;
    // What the layout types and how: code point to its rank.
    QHash<char32_t, int> ranks_;
    RouteService* routeService_ = nullptr;
    bool routesShown_ = true;
    std::shared_ptr<const RouteIndex> routes_;
    // The current result is being put back after a new order: nothing is said.
    bool keepingCurrent_ = false;

    QLineEdit* search_;
    GroupList* groups_;
    QPushButton* groupsToggle_;
    QTableView* view_;
    FindResultsModel* model_;
    CharacterDetails* details_;
    QLabel* status_;
    QLabel* suggestion_ = nullptr;
    QPushButton* copy_;
    GatheredText* gathered_;
};

}  // namespace glifora
