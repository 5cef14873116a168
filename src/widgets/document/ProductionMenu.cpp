/*
 * Builds the Production menu: a checkable item for every option that is not a choice, then two
 * submenus of three numbered items each. Triggering an item only forwards the choice to the
 * document. Every check mark and visibility is then recomputed by configure(), which also runs
 * when the document reports changed options and whenever the menu is about to show. The items hold
 * no state of their own, so configure() must run after any setting changes for the menu to match
 * the production.
 */
#include "document/ProductionMenu.h"

#include "app/Document.h"
#include "app/ProductionOptions.h"
#include "model/Production.h"
#include "model/SettingsKeys.h"

namespace kestrix {

namespace {

// Choice options appear in the numbered submenus built by addChoiceMenu, so every other kind
// becomes a check item here.
bool isMenuToggle(OptionKind kind) {
    return kind != OptionKind::Choice;
}

}  // namespace

ProductionMenu::ProductionMenu(Document& document, QWidget* parent)
    : QMenu(QStringLiteral("&Production"), parent), document_(document) {
    addOptionActions();
    addSeparator();
    styles_ = addChoiceMenu(QStringLiteral("Progress Report Style"), QStringLiteral("Style %1"),
                            &Document::chooseProgressReportStyle);
    methods_ = addChoiceMenu(QStringLiteral("Slate Numbering Method"), QStringLiteral("Method %1"),
                             &Document::chooseSlateNumberingMethod);
    connect(&document_, &Document::optionsChanged, this, &ProductionMenu::configure);
    // Re-reading on show keeps the marks right even if a setting changed without optionsChanged
    // being emitted.
    connect(this, &QMenu::aboutToShow, this, &ProductionMenu::configure);
    configure();
}

void ProductionMenu::addOptionActions() {
    const QString redCircleOnly = QString::fromLatin1(keys::EditorLogRedCircleOnlyFlag);
    const ProductionOption* previous = nullptr;
    for (const ProductionOption& option : productionOptions()) {
        if (!isMenuToggle(option.kind)) continue;
        // A separator goes between runs of different kinds, except before a ToggleOnByDefault
        // option, which joins the group before it; kinds A, A, ToggleOnByDefault, B give a single
        // separator, before B.
        if (previous && previous->kind != option.kind && option.kind != OptionKind::ToggleOnByDefault) addSeparator();
        previous = &option;
        const QString key = QString::fromLatin1(option.key);
        QAction* action = addAction(QString::fromUtf8(option.menuTitle));
        action->setCheckable(true);
        action->setObjectName(key);
        // The key is captured by value because the lambda runs long after this loop has finished.
        connect(action, &QAction::triggered, this, [this, key] {
            document_.menuToggleOption(key);
            configure();  // a cancelled confirmation leaves the setting as it was
        });
        options_.insert(key, action);
        // The disabled report item is placed directly after the red-circle-only option's item, and
        // configure() shows or hides the two together.
        if (key == redCircleOnly) {
            // Belongs to the red editor's log reports, which are not built yet.
            redEditorsLogReport_ = addAction(QStringLiteral("Red Editor's Log Daily Report"));
            redEditorsLogReport_->setEnabled(false);
        }
    }
}

QList<QAction*> ProductionMenu::addChoiceMenu(const QString& title, const QString& itemPrefix,
                                              void (Document::*choose)(int)) {
    QMenu* menu = addMenu(title);
    QList<QAction*> actions;
    // The number passed to the document is the item's position, 1 to 3, which is also what
    // configureChoices compares the stored setting against.
    for (int number = 1; number <= 3; ++number) {
        QAction* action = menu->addAction(itemPrefix.arg(number));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, choose, number] {
            (document_.*choose)(number);
            configure();
        });
        actions << action;
    }
    return actions;
}

// With no current production this returns an empty string, so no choice item is checked and the
// HideClipNumbers test counts as not hidden.
QString ProductionMenu::setting(const char* key) const {
    const Production* production = document_.currentProduction();
    return production ? production->settingValueForKey(QString::fromLatin1(key)) : QString();
}

void ProductionMenu::configureChoices(const QList<QAction*>& actions, const char* key) {
    const QString chosen = setting(key);
    // Item i is checked when the setting equals i + 1 as text; a setting of "2" checks only the
    // second item, while "" or "4" leaves all three unchecked.
    for (int i = 0; i < actions.size(); ++i) actions[i]->setChecked(chosen == QString::number(i + 1));
}

void ProductionMenu::configure() {
    for (auto it = options_.cbegin(); it != options_.cend(); ++it)
        it.value()->setChecked(document_.isOptionChecked(it.key()));
    configureChoices(styles_, keys::ProgressReportStyle);
    configureChoices(methods_, keys::SlateNumberingMethod);
    // Only the exact value "1" hides the red-circle option and the report item; any other value,
    // empty included, shows both.
    const bool showRedEditorsLog = setting(keys::HideClipNumbers) != QStringLiteral("1");
    if (QAction* redCircleOnly = optionAction(QString::fromLatin1(keys::EditorLogRedCircleOnlyFlag)))
        redCircleOnly->setVisible(showRedEditorsLog);
    if (redEditorsLogReport_) redEditorsLogReport_->setVisible(showRedEditorsLog);
}

}  // namespace kestrix
