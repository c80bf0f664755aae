// Language of a keyboard layout and the interface language it chooses.
#include <xkbcommon/xkbcommon.h>

#include <QRegularExpression>
#include <QtTest>
#include <cstdlib>

#include "platform/KeyboardLayout.h"
#include "platform/RouteKeymaps.h"
#include "platform/test/TestPlatform.h"
#include "platform/xkb/KeyboardLayoutImpl.h"
#include "rules/InterfaceLanguage.h"

using namespace glifora;

namespace {

// The keymap compiled from layouts and variants, with its first group's name
// replaced by groupName, taken out when groupName is empty, or kept when
// groupName is null; adopted under rules names that claim claimedLayout.
std::shared_ptr<const KeyboardLayout> underClaim(const QString& layouts, const QString& variants,
                                                 const QString& groupName,
                                                 const QString& claimedLayout,
                                                 const QString& claimedVariant, int group) {
    // Both fields are comma lists handed to the compiler as they are, so "us,es" builds a keymap
    // with two groups and `group` picks one of them.
    KeyboardLayout::Names names;
    names.layout = layouts;
    names.variant = variants;
    const auto compiled = KeyboardLayout::compile(names);
    // A null result means these names build no keymap; the helper then returns null, and the
    // caller's QVERIFY fails instead of dereferencing it.
    if (!compiled)
        return nullptr;
    // The helper takes its own reference so the keymap outlives `compiled`. Whichever keymap
    // reaches adopt below carries exactly one reference from this helper and is not unreferenced
    // here.
    xkb_keymap* keymap = xkb_keymap_ref(KeyboardLayout::Impl::keymapOf(*compiled));
    // A null groupName passes the compiled keymap on untouched. An empty or non-empty groupName
    // writes the keymap out as text, edits it and compiles it again.
    if (!groupName.isNull()) {
        // libxkbcommon hands back a malloc'd string, which is why it is released with std::free
        // right after the copy into a QString.
        char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
        QString written = QString::fromUtf8(text);
        std::free(text);
        // The compiled keymap's reference is dropped once its text is copied. `keymap` is then
        // reassigned to the recompiled one.
        xkb_keymap_unref(keymap);
        // Matches the first group's name assignment with "Group1" in either case and any spacing
        // around the equals sign, for example name[Group1] = "Spanish";.
        const QRegularExpression firstName(
            QStringLiteral("name\\[[Gg]roup1\\]\\s*=\\s*\"[^\"]*\";"));
        // An empty groupName deletes the assignment, leaving the first group with no name.
        // Otherwise the assignment becomes, for example, name[Group1]="Nobody's layout";.
        written.replace(firstName, groupName.isEmpty()
                                       ? QString()
                                       : QStringLiteral("name[Group1]=\"%1\";").arg(groupName));
        // The text is a complete keymap, so the context needs no default include paths to compile
        // it.
        xkb_context* ctx = xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES);
        // xkb_keymap_new_from_string returns null if the edited text does not compile.
        keymap = xkb_keymap_new_from_string(ctx, written.toUtf8().constData(),
                                            XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
        // The context can be released at once because a keymap keeps its own reference to its
        // context.
        xkb_context_unref(ctx);
    }
    // These are the names adopt is told the keymap came from. The rows make them disagree with the
    // keymap's own group names to show which one wins.
    KeyboardLayout::Names claimed;
    claimed.layout = claimedLayout;
    claimed.variant = claimedVariant;
    return KeyboardLayout::Impl::adopt(keymap, claimed, group,
                                       KeyboardLayout::Impl::NamesSource::Claimed);
}

}  // namespace

class TestLayoutLanguage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a raw language handle with whether isSpanishLanguage should count it. The
    // three Spanish regions count; Catalan, Galician, Basque and Portuguese do not.
    void spanishRule_data() {
        QTest::addColumn<quint32>("handle");
        QTest::addColumn<bool>("spanish");
        QTest::newRow("Spanish (Spain)") << 0x0C0Au << true;
        QTest::newRow("Spanish (Mexico)") << 0x080Au << true;
        QTest::newRow("Spanish (Argentina)") << 0x2C0Au << true;
        QTest::newRow("Catalan") << 0x0403u << false;
        QTest::newRow("Galician") << 0x0456u << false;
        QTest::newRow("Basque") << 0x042Du << false;
        QTest::newRow("Portuguese (Brazil)") << 0x0416u << false;
        // The low 16 bits here are 0x0C0A, the same as the Spain row, so a value in the upper 16
        // bits does not stop the match.
        QTest::newRow("variant in the high bits") << 0xF0A80C0Au << true;
        // Here the low word is 0x0409, the id the us row of realLayouts expects. A 0x040A in the
        // upper word does not make it Spanish.
        QTest::newRow("high bits, English") << 0x040A0409u << false;
        QTest::newRow("none") << 0u << false;
    }
    void spanishRule() {
        QFETCH(quint32, handle);
        QFETCH(bool, spanish);
        QCOMPARE(isSpanishLanguage(handle), spanish);
    }

    // Real layouts with the id each should report. es(cat) is built on the es layout yet expects
    // 0x0403, the handle spanishRule's Catalan row calls not Spanish.
    void realLayouts_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("spanish");
        QTest::newRow("es") << "es"
                            << "" << 0x0C0A << true;
        QTest::newRow("es(nodeadkeys)") << "es"
                                        << "nodeadkeys" << 0x0C0A << true;
        QTest::newRow("latam") << "latam"
                               << "" << 0x080A << true;
        QTest::newRow("us") << "us"
                            << "" << 0x0409 << false;
        QTest::newRow("es(cat)") << "es"
                                 << "cat" << 0x0403 << false;
        QTest::newRow("pt") << "pt"
                            << "" << 0x0816 << false;
        QTest::newRow("gb") << "gb"
                            << "" << 0x0809 << false;
    }
    void realLayouts() {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(int, id);
        QFETCH(bool, spanish);
        TestPlatform platform(layout, variant);
        const auto active = platform.activeLayout();
        // activeLayout can be null, so it is checked before languageId is read.
        QVERIFY(active);
        QCOMPARE(active->languageId(), id);
        QCOMPARE(isSpanishLanguage(active->languageId()), spanish);
    }

    // Without rules names the layout is found by the keymap's own description.
    void layoutFromTheKeymapAlone_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("id");
        QTest::newRow("es") << "es"
                            << "" << 0x0C0A;
        QTest::newRow("es(cat)") << "es"
                                 << "cat" << 0x0403;
        QTest::newRow("latam") << "latam"
                               << "" << 0x080A;
        QTest::newRow("de") << "de"
                            << "" << 0x0407;
    }
    // adopt receives empty rules names, so layout, variant and id must all come from the keymap
    // itself. For example, es with cat must give back "es", "cat" and 0x0403.
    void layoutFromTheKeymapAlone() {
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(int, id);
        KeyboardLayout::Names names;
        names.layout = layout;
        names.variant = variant;
        const auto compiled = KeyboardLayout::compile(names);
        QVERIFY(compiled);
        KeyboardLayout::Names unnamed;
        // Clearing the layout leaves adopt no rules layout to go by.
        unnamed.layout.clear();
        // The third argument is the group. The NamesSource argument that underClaim passes is not
        // given here.
        const auto adopted = KeyboardLayout::Impl::adopt(
            xkb_keymap_ref(KeyboardLayout::Impl::keymapOf(*compiled)), unnamed, 0);
        QCOMPARE(adopted->layoutName(), layout);
        QCOMPARE(adopted->variantName(), variant);
        QCOMPARE(adopted->languageId(), id);
    }

    // Rules names an X server reports hold only where the keymap's group
    // names agree or are missing: XWayland says "us" over any keymap.
    void reportedNamesYieldToTheKeymap_data() {
        QTest::addColumn<QString>("layouts");  // the keymap's
        QTest::addColumn<QString>("variants");
        QTest::addColumn<QString>("groupName");  // null: the keymap's own
        QTest::addColumn<QString>("claimed");
        QTest::addColumn<QString>("claimedVariant");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("type");
        // `keep` is a null QString, so underClaim leaves the keymap's group names as compiled. An
        // empty "" would remove the first group's name instead.
        const QString keep;
        // The columns run: keymap layouts, variants, group name, claimed layout, claimed variant,
        // group, then the expected layout, variant, id and keyboardType. Here es is compiled but
        // us is claimed, and group 0 must still report es with 0x0C0A.
        QTest::newRow("es under us") << "es"
                                     << "" << keep << "us"
                                     << "" << 0 << "es"
                                     << "" << 0x0C0A << 4;
        QTest::newRow("fr under us") << "fr"
                                     << "" << keep << "us"
                                     << "" << 0 << "fr"
                                     << "" << 0x040C << 4;
        QTest::newRow("de under us") << "de"
                                     << "" << keep << "us"
                                     << "" << 0 << "de"
                                     << "" << 0x0407 << 4;
        QTest::newRow("ru under us") << "ru"
                                     << "" << keep << "us"
                                     << "" << 0 << "ru"
                                     << "" << 0x0419 << 4;
        // jp is the only row expecting keyboard type 7 rather than 4, so the type follows the
        // keymap, not the claimed us.
        QTest::newRow("jp under us") << "jp"
                                     << "" << keep << "us"
                                     << "" << 0 << "jp"
                                     << "" << 0x0411 << 7;
        QTest::newRow("es(cat) under us") << "es"
                                          << "cat" << keep << "us"
                                          << "" << 0 << "es"
                                          << "cat" << 0x0403 << 4;
        // The group chosen decides which name wins: group 1 of us,es reports es, while group 0 in
        // the next row reports us.
        QTest::newRow("second group of us,es under us") << "us,es"
                                                        << "" << keep << "us"
                                                        << "" << 1 << "es"
                                                        << "" << 0x0C0A << 4;
        QTest::newRow("first group of us,es under us") << "us,es"
                                                       << "" << keep << "us"
                                                       << "" << 0 << "us"
                                                       << "" << 0x0409 << 4;
        QTest::newRow("us under us") << "us"
                                     << "" << keep << "us"
                                     << "" << 0 << "us"
                                     << "" << 0x0409 << 4;
        QTest::newRow("es(cat) under es(cat)") << "es"
                                               << "cat" << keep << "es"
                                               << "cat" << 0 << "es"
                                               << "cat" << 0x0403 << 4;
        // The registry escapes the bar its symbols file writes plainly.
        QTest::newRow("cz(bksl) under cz(bksl)") << "cz"
                                                 << "bksl" << keep << "cz"
                                                 << "bksl" << 0 << "cz"
                                                 << "bksl" << 0x0405 << 4;
        QTest::newRow("cz(bksl) under us") << "cz"
                                           << "bksl" << keep << "us"
                                           << "" << 0 << "cz"
                                           << "bksl" << 0x0405 << 4;
        // With the first group's name removed, nothing contradicts the claim, so the claimed es is
        // taken.
        QTest::newRow("no group name: the claim") << "es"
                                                  << ""
                                                  << ""
                                                  << "es"
                                                  << "" << 0 << "es"
                                                  << "" << 0x0C0A << 4;
        // A group name that matches no layout overrides both the claim and the compiled es,
        // leaving empty names and id 0.
        QTest::newRow("a name no layout has: unknown") << "es"
                                                       << ""
                                                       << "Nobody's layout"
                                                       << "us"
                                                       << "" << 0 << ""
                                                       << "" << 0 << 4;
        // With no group name and an empty claim, nothing names the layout, so names and id come
        // out empty and 0.
        QTest::newRow("neither names nor a group name: unknown") << "es"
                                                                 << ""
                                                                 << ""
                                                                 << ""
                                                                 << "" << 0 << ""
                                                                 << "" << 0 << 4;
    }
    void reportedNamesYieldToTheKeymap() {
        QFETCH(QString, layouts);
        QFETCH(QString, variants);
        QFETCH(QString, groupName);
        QFETCH(QString, claimed);
        QFETCH(QString, claimedVariant);
        QFETCH(int, group);
        QFETCH(QString, layout);
        QFETCH(QString, variant);
        QFETCH(int, id);
        QFETCH(int, type);
        const auto adopted =
            underClaim(layouts, variants, groupName, claimed, claimedVariant, group);
        QVERIFY(adopted);
        QCOMPARE(adopted->group(), group);
        QCOMPARE(adopted->layoutName(), layout);
        QCOMPARE(adopted->variantName(), variant);
        QCOMPARE(adopted->languageId(), id);
        QCOMPARE(adopted->keyboardType(), type);
        // The keys are the keymap's whatever its names say.
        KeyboardLayout::Names names;
        names.layout = layouts;
        names.variant = variants;
        // Compiles the same names directly at the same group, to serve as the reference for key
        // lookup.
        const auto compiled = KeyboardLayout::compile(names, group);
        QVERIFY(compiled);
        // Every code unit from 0 to 255 must map to the same key as in the directly compiled
        // keymap. Claims and renamed groups may change names and ids, but never keys.
        for (char16_t c = 0; c < 256; ++c)
            QCOMPARE(adopted->keyOfCharacter(c), compiled->keyOfCharacter(c));
    }

    // The server's name for a keymap's symbols confirms the rules names.
    void symbolsNameConfirmsTheNames_data() {
        QTest::addColumn<QString>("symbols");
        QTest::addColumn<QString>("layouts");
        QTest::addColumn<QString>("variants");
        QTest::addColumn<bool>("lists");
        // symbolsNameLists gives true only when the symbols string names each rules layout, with
        // its variant, in its own group.
        QTest::newRow("es") << "pc+es+inet(evdev)"
                            << "es"
                            << "" << true;
        // A directory prefix such as sun_vndr/ before the layout still counts as listing
        // es(sun_type6).
        QTest::newRow("es(sun_type6)") << "pc+sun_vndr/es(sun_type6)+inet(evdev)"
                                       << "es"
                                       << "sun_type6" << true;
        // The symbols carry a variant the rules names lack, so they do not confirm them.
        QTest::newRow("es, its variant left out") << "pc+es(cat)+inet(evdev)"
                                                  << "es"
                                                  << "" << false;
        // Groups after the first are written with a :N suffix. The variants ",cat" give only the
        // second group cat, and es(cat):2 matches that.
        QTest::newRow("two groups") << "pc+us+es(cat):2+inet(evdev)"
                                    << "us,es"
                                    << ",cat" << true;
        // An explicit :1 on the first group is accepted as well.
        QTest::newRow("the first group numbered") << "pc+ru:1+us:2+inet(evdev)"
                                                  << "ru,us"
                                                  << "" << true;
        QTest::newRow("a group not listed") << "pc+us+inet(evdev)"
                                            << "us,es"
                                            << "" << false;
        QTest::newRow("another layout") << "pc+es+inet(evdev)"
                                        << "us"
                                        << "" << false;
        // Both layouts appear but in swapped groups, which confirms nothing.
        QTest::newRow("in the wrong group") << "pc+es+us:2+inet(evdev)"
                                            << "us,es"
                                            << "" << false;
        // A placeholder name, an empty symbols string or empty rules layouts never confirm
        // anything.
        QTest::newRow("XWayland's") << "(unnamed)"
                                    << "us"
                                    << "" << false;
        QTest::newRow("none") << ""
                              << "us"
                              << "" << false;
        QTest::newRow("no rules names") << "pc+es+inet(evdev)"
                                        << ""
                                        << "" << false;
    }
    void symbolsNameConfirmsTheNames() {
        QFETCH(QString, symbols);
        QFETCH(QString, layouts);
        QFETCH(QString, variants);
        QFETCH(bool, lists);
        QCOMPARE(symbolsNameLists(symbols, layouts, variants), lists);
    }

    // Another group of the same keymap, and a copy of it for another thread,
    // keep the names' standing: the group names still decide.
    void groupsAndCopiesKeepTheGroupNames() {
        // ru,es is claimed as us and adopted at group 1. The group names decide, so the layout is
        // es.
        const auto adopted = underClaim(QStringLiteral("ru,es"), QString(), QString(),
                                        QStringLiteral("us"), QString(), 1);
        QVERIFY(adopted);
        QCOMPARE(adopted->layoutName(), QStringLiteral("es"));
        // layoutInGroup switches the same keymap to group 0, whose name must again come from the
        // group names, ru, not from the us claim.
        const auto first = layoutInGroup(*adopted, 0);
        QVERIFY(first);
        QCOMPARE(first->layoutName(), QStringLiteral("ru"));
        // The keymap is written out with keymapText and rebuilt from that text, with `first`
        // passed as the second argument. The rebuilt copy must still report ru and the 0x0419 that
        // the ru row expects.
        const auto copy = layoutFromKeymapText(keymapText(*first), *first);
        QVERIFY(copy);
        QCOMPARE(copy->layoutName(), QStringLiteral("ru"));
        QCOMPARE(copy->languageId(), 0x0419);
    }

    // The group's name has the last word over a claimed variant.
    void groupNameOverTheClaim() {
        // layoutOfGroup maps a group name plus a claimed LayoutName to a layout. With no claim,
        // Japanese gives jp.
        QCOMPARE(layoutOfGroup(QStringLiteral("Japanese"), {}), (LayoutName{"jp", ""}));
        // The claimed sun_type7 variant is dropped: the group name decides, so the result is plain
        // jp.
        QCOMPARE(layoutOfGroup(QStringLiteral("Japanese"), {"jp", "sun_type7"}),
                 (LayoutName{"jp", ""}));
        // A group named Spanish overrides a claimed us completely.
        QCOMPARE(layoutOfGroup(QStringLiteral("Spanish"), {"us", ""}), (LayoutName{"es", ""}));
    }

    void activeGroupChoosesTheLanguage() {
        // "us,es" gives two groups, and the platform's `group` member chooses which one is active.
        TestPlatform platform(QStringLiteral("us,es"));
        QCOMPARE(platform.activeLayout()->languageId(), 0x0409);
        // Setting `group` alone, with no recompilation, switches activeLayout to es and its
        // 0x0C0A.
        platform.group = 1;
        QCOMPARE(platform.activeLayout()->languageId(), 0x0C0A);
    }
};

QTEST_GUILESS_MAIN(TestLayoutLanguage)
#include "tst_layoutlanguage.moc"
