/*
 * Builds the widgets of the popover once and afterwards only fills, shows or hides them. Clicks
 * and menu choices go to the state object; its changed() signal comes back to refresh(), which
 * copies the whole state into the widgets and ends by fitting the height. The settings form is the
 * exception: it is created when the state asks for it, takes the place of the main part, and is
 * destroyed on closing. Since refresh() touches nearly every widget, all of them must exist before
 * its first call.
 */
#include "textrecognition/translation/TranslatePopoverView.h"

#include "platform/translation/SystemTranslation.h"
#include "ui/kit/IconCatalogue.h"
#include "textrecognition/translation/TargetLanguageOption.h"
#include "textrecognition/translation/TranslationSettingsView.h"
#include "textrecognition/translation/TranslationViewParts.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QScrollArea>
#include <QTextLayout>
#include <QVBoxLayout>

using namespace TranslationViewParts;

namespace {

// These give a body width of 360 - 2 * 14 - 2 * 10 = 312. The layouts use the same constants as
// margins; if the two differed, text would be measured at one width and wrapped at another.
constexpr int kWidth = 360;
constexpr int kHorizontalInset = 14;
constexpr int kSectionPadding = 10;
constexpr int kScrollLimit = 260;
// The width of a section's body.
constexpr int kBodyWidth = kWidth - 2 * kHorizontalInset - 2 * kSectionPadding;

QLabel* bodyLabel(double opacity, QWidget& owner)
{
    QLabel* result = label(QString(), 12, QFont::Medium, primary(owner, opacity));
    result->setWordWrap(true);
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Recognised and translated text may contain angle brackets; as plain text they are shown
    // instead of being read as markup.
    result->setTextFormat(Qt::PlainText);
    return result;
}

// A vertical scroll view around `content`, as tall as the content up to the limit.
QScrollArea* scrollView(QLabel* content)
{
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    // The label follows the width of the viewport, so its text wraps there and only vertical
    // scrolling is needed.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget(), which turns the fill on for the widget it receives. With both
    // fills off, the section background shows through.
    content->setAutoFillBackground(false);
    return scroll;
}

void fitScrollView(QScrollArea* scroll, QLabel* content)
{
    // Applies the style's font first, since the height is measured with it.
    content->ensurePolished();
    const int height = content->heightForWidth(kBodyWidth);
    // Between one text line and the limit: a text 120 high gets 120, one 400 high gets 260 and
    // scrolls, and an empty one still takes a line.
    scroll->setFixedHeight(std::min(std::max(height, content->fontMetrics().height()), kScrollLimit));
}

// A section: the header row over the body, on the section background.
SectionFrame* section(QHBoxLayout*& header, QVBoxLayout*& body)
{
    // The two layouts go back through the reference parameters for the caller to fill. They belong
    // to the frame, as does everything put into them.
    auto* frame = new SectionFrame;
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(kSectionPadding, 8, kSectionPadding, 8);
    column->setSpacing(4);
    header = new QHBoxLayout;
    header->setSpacing(6);
    column->addLayout(header);
    body = new QVBoxLayout;
    body->setSpacing(0);
    column->addLayout(body);
    return frame;
}

QString targetMenuTitle(const TargetLanguageOption& option)
{
    // Recognised by its empty id and named here, because the list holds its name untranslated.
    if (option.id.isEmpty())
        return TranslatePopoverView::tr("Automatic");
    if (option.flag)
        return *option.flag + QStringLiteral("  ") + option.displayName;
    return option.displayName;
}

}  // namespace

TranslatePopoverView::TranslatePopoverView(TranslationServices services, std::optional<QString> text,
                                           std::function<void(bool)> onSettingsVisibilityChanged,
                                           QWidget* parent)
    : QWidget(parent)
{
    // The width never changes, so fitHeight() can work out the height from it alone.
    setFixedWidth(kWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kHorizontalInset, 12, kHorizontalInset, 12);
    outer->setSpacing(0);

    // Holds everything except the settings form, so that one hide() or show() swaps the two pages.
    m_main = new QWidget;
    auto* column = new QVBoxLayout(m_main);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    outer->addWidget(m_main);

    // Header row.
    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    m_badge = new SymbolBadge;
    header->addWidget(m_badge);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    m_title = label(QString(), 13, QFont::DemiBold, primary(*this));
    titles->addWidget(m_title);
    m_subtitle = label(QString(), 11, QFont::Normal, secondary(*this));
    m_subtitle->setWordWrap(true);
    titles->addWidget(m_subtitle);
    // A widget rather than a bare layout, so that the row can be hidden as a whole. Either this
    // row or m_subtitle is visible.
    m_chipRow = new QWidget;
    auto* chipRow = new QHBoxLayout(m_chipRow);
    chipRow->setContentsMargins(0, 0, 0, 0);
    chipRow->setSpacing(4);
    m_chipLead = label(QString(), 11, QFont::Normal, secondary(*this));
    chipRow->addWidget(m_chipLead);
    m_providerChip = new CapsuleChip(0.1, 0.15, 7, 3);
    chipRow->addWidget(m_providerChip);
    m_ellipsis = label(QStringLiteral("…"), 11, QFont::Normal, secondary(*this));
    chipRow->addWidget(m_ellipsis);
    chipRow->addStretch();
    titles->addWidget(m_chipRow);
    header->addLayout(titles, 1);
    m_gear = symbolButton(QStringLiteral("gearshape"), 14, secondary(*this), 24, tr("Translation settings"));
    header->addWidget(m_gear, 0, Qt::AlignVCenter);
    column->addLayout(header);

    // The provider menu: those offered here, the chosen one checked.
    m_providerMenu = new QMenu(m_providerChip);
    auto* providers = new QActionGroup(m_providerMenu);
    for (TranslationProvider provider : TranslationProviders::offered(services.system.isAvailable())) {
        QAction* action = m_providerMenu->addAction(TranslationProviders::displayName(provider));
        action->setCheckable(true);
        // refresh() turns this number back into a provider to find the entry to check.
        action->setData(int(provider));
        providers->addAction(action);
        connect(action, &QAction::triggered, this, [this, provider] { m_state->selectProvider(provider); });
    }
    // No entry may be checked at all, as when the stored provider is not among those offered here.
    providers->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    m_providerChip->setMenu(m_providerMenu);

    // "Original".
    QHBoxLayout* originalHeader = nullptr;
    QVBoxLayout* originalBody = nullptr;
    m_original = section(originalHeader, originalBody);
    m_sourceFlag = label(QString(), 13, QFont::Normal, primary(*this));
    originalHeader->addWidget(m_sourceFlag);
    originalHeader->addWidget(label(tr("Original").toUpper(), 10, QFont::DemiBold, secondary(*this)));
    originalHeader->addStretch();
    m_toggle = linkButton(QString(), 10, accent(*this));
    m_toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The button would put its icon before the text; the reversed direction moves the chevron
    // behind it.
    m_toggle->setLayoutDirection(Qt::RightToLeft);
    m_toggle->setIconSize(QSize(9, 9));
    originalHeader->addWidget(m_toggle);
    // The original text has two labels: this one for the two-line excerpt, and one in a scroll
    // view for the full text. refresh() shows one of them.
    m_originalCollapsed = bodyLabel(0.85, *this);
    originalBody->addWidget(m_originalCollapsed);
    m_originalFull = bodyLabel(0.85, *this);
    m_originalScroll = scrollView(m_originalFull);
    originalBody->addWidget(m_originalScroll);
    column->addWidget(m_original);

    // The translation.
    QHBoxLayout* translationHeader = nullptr;
    QVBoxLayout* translationBody = nullptr;
    m_translation = section(translationHeader, translationBody);
    m_targetChip = new CapsuleChip(0.12, 0.18, 9, 5);
    translationHeader->addWidget(m_targetChip);
    translationHeader->addStretch();
    m_copy = new QToolButton;
    m_copy->setFixedSize(20, 20);
    m_copy->setIconSize(QSize(10, 10));
    m_copy->setCursor(Qt::PointingHandCursor);
    m_copy->setToolTip(tr("Copy translation"));
    translationHeader->addWidget(m_copy);
    m_translationText = bodyLabel(1.0, *this);
    m_translationScroll = scrollView(m_translationText);
    translationBody->addWidget(m_translationScroll);
    column->addWidget(m_translation);

    m_targetMenu = new QMenu(m_targetChip);
    auto* targets = new QActionGroup(m_targetMenu);
    for (const TargetLanguageOption& option : TargetLanguageOption::all()) {
        QAction* action = m_targetMenu->addAction(targetMenuTitle(option));
        action->setCheckable(true);
        action->setData(option.id);
        targets->addAction(action);
        const QString id = option.id;
        connect(action, &QAction::triggered, this, [this, id] { m_state->selectTargetLanguage(id); });
    }
    targets->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    m_targetChip->setMenu(m_targetMenu);

    // The progress row.
    m_progress = new QWidget;
    auto* progressRow = new QHBoxLayout(m_progress);
    progressRow->setContentsMargins(10, 8, 10, 8);
    progressRow->setSpacing(6);
    auto* spinner = new QProgressBar;
    // An empty range makes the bar a busy indicator, as the progress of a translation is not
    // known.
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(48, 6);
    progressRow->addWidget(spinner);
    progressRow->addWidget(label(tr("Translating…"), 11, QFont::Normal, secondary(*this)));
    progressRow->addStretch();
    column->addWidget(m_progress);

    // Created last, because its constructor may already start a translation. The menu handlers
    // above use m_state only when triggered, and by then it is set. As a child it is deleted with
    // the view.
    m_state =
        new TranslatePopoverState(services, std::move(text), std::move(onSettingsVisibilityChanged), this);
    connect(m_gear, &QToolButton::clicked, m_state, &TranslatePopoverState::openSettings);
    connect(m_toggle, &QToolButton::clicked, m_state, &TranslatePopoverState::toggleOriginal);
    connect(m_copy, &QToolButton::clicked, m_state, &TranslatePopoverState::copyTranslation);
    connect(m_state, &TranslatePopoverState::changed, this, &TranslatePopoverView::refresh);
    // Shows the initial state, including any change made before changed() was connected.
    refresh();
}

QWidget* TranslatePopoverView::originalSection() const
{
    return m_original;
}

QWidget* TranslatePopoverView::translationSection() const
{
    return m_translation;
}

// Returns the text unchanged when it fits in two lines at this width. Otherwise it keeps the first
// line and shortens the remainder to one line, ending in an ellipsis.
QString TranslatePopoverView::twoLineText(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    // Breaks inside a word when it has to, so that a long address or unspaced text still wraps.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the next createLine(), as it decides where that line
        // starts.
        line.setLineWidth(width);
        lines << line;
        // A third line is proof enough that the text is too long; the remainder of a long text is
        // not laid out.
        if (lines.size() > 2)
            break;
    }
    layout.endLayout();
    if (lines.size() <= 2)
        return text;
    const QTextLine& second = lines[1];
    // If the lines start at 0, 40 and 78, this is characters 0 to 39, and the second line is made
    // from everything from 40 on.
    const QString first = text.left(second.textStart());
    // The second line runs on to the end, cut to the width.
    QString rest = text.mid(second.textStart());
    // A line break left in would split what has to be a single line.
    rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The added ellipsis marks the cut even if the joined remainder happens to fit the width.
    return first + QFontMetrics(font).elidedText(rest + QStringLiteral(" …"), Qt::ElideRight, width);
}

void TranslatePopoverView::refresh()
{
    const TranslatePopoverState& state = *m_state;
    // The page is swapped first. While the settings are open the hidden main part is left as it
    // was; closing them emits changed(), which brings it up to date.
    showSettingsPage(state.showingSettings());
    if (state.showingSettings())
        return;

    using Status = TranslatePopoverState::Status;
    const Status status = state.status();
    // Both cases get the warning badge and a sentence of explanation; the other two name the
    // provider on a chip instead.
    const bool attention = status == Status::noText || status == Status::failed;
    m_badge->setSymbol(attention ? QStringLiteral("exclamationmark.triangle.fill")
                                 : QStringLiteral("character.bubble"),
                       attention ? orange() : accent(*this));
    m_title->setText(state.title());
    setWindowTitle(state.title());
    m_subtitle->setVisible(attention);
    m_chipRow->setVisible(!attention);
    if (attention)
        m_subtitle->setText(state.subtitle());
    else
        m_chipLead->setText(state.subtitle());
    m_ellipsis->setVisible(status == Status::translating);
    m_providerChip->setContent(QString(), QString(), TranslationProviders::displayName(state.provider()));
    // Compares stored strings, so a stored value that equals no provider's raw value checks
    // nothing.
    for (QAction* action : m_providerMenu->actions())
        action->setChecked(TranslationProviders::rawValue(TranslationProvider(action->data().toInt())) ==
                           state.providerRaw());

    // "Original".
    m_original->setVisible(state.hasText());
    if (state.hasText()) {
        const std::optional<QString> flag = state.sourceFlag();
        m_sourceFlag->setVisible(flag.has_value());
        m_sourceFlag->setText(flag.value_or(QString()));
        const bool expanded = state.originalExpanded();
        m_toggle->setText(expanded ? tr("Show less") : tr("Show more"));
        m_toggle->setIcon(IconCatalogue::tinted(
            expanded ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"), accent(*this), 18));
        m_originalCollapsed->setVisible(!expanded);
        m_originalScroll->setVisible(expanded);
        // Uses the label's own font and the real body width, so that the excerpt breaks where the
        // label does.
        m_originalCollapsed->setText(twoLineText(*state.text(), m_originalCollapsed->font(), kBodyWidth));
        m_originalFull->setText(*state.text());
        fitScrollView(m_originalScroll, m_originalFull);
    }

    // The translation, or the progress row.
    m_translation->setVisible(state.hasText() && state.translatedText().has_value() &&
                              status != Status::failed);
    m_progress->setVisible(status == Status::translating);
    const TargetLanguageOption& option = state.targetOption();
    // An entry without a flag, such as Automatic, gets the globe symbol instead.
    m_targetChip->setContent(option.flag.value_or(QString()),
                             option.flag ? QString() : QStringLiteral("globe"),
                             option.id.isEmpty() ? tr("Automatic") : option.displayName);
    for (QAction* action : m_targetMenu->actions())
        action->setChecked(action->data().toString() == state.targetLanguageID());
    // Without a translation the old text stays in the label, but its section is hidden.
    if (state.translatedText()) {
        m_translationText->setText(*state.translatedText());
        fitScrollView(m_translationScroll, m_translationText);
    }
    const bool copied = state.justCopied();
    m_copy->setIcon(IconCatalogue::tinted(copied ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"),
                                          copied ? green() : primary(*this, 0.75), 20));
    // The colour is written with its alpha; the default form of name() drops it and would paint
    // the faint background opaque. A radius of 10 on a button of 20 makes a circle.
    m_copy->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 10px; background: %1; }")
                              .arg(primary(*this, copied ? 0.04 : 0.1).name(QColor::HexArgb)));

    // Comes last, since the height depends on every text and visibility set above.
    fitHeight();
}

void TranslatePopoverView::fitHeight()
{
    // As tall as the content at the fixed width: the wrapped texts decide it, which a plain
    // size hint does not see.
    ensurePolished();
    // Every cached height goes, so that the sections' new contents count at once.
    for (QWidget* child : findChildren<QWidget*>())
        child->updateGeometry();
    // Layouts cache their sizes too, nested ones included; a stale one would keep the previous
    // text's height.
    for (QLayout* nested : findChildren<QLayout*>())
        nested->invalidate();
    QLayout& content = *layout();
    content.invalidate();
    // The total includes the margins, and hidden widgets add nothing. The size hint serves when no
    // visible part has a height that depends on the width.
    setFixedHeight(content.hasHeightForWidth() ? content.totalHeightForWidth(kWidth)
                                               : content.totalSizeHint().height());
    // Inside another window, that window must shrink or grow along with the view; when the view is
    // itself the window, setFixedHeight() was enough.
    if (QWidget* top = window(); top && top != this)
        top->adjustSize();
}

void TranslatePopoverView::showSettingsPage(bool show)
{
    // m_settings doubles as the record of which page is shown. Every refresh() comes through here,
    // and this return keeps a form being edited from being rebuilt.
    if (show == (m_settings != nullptr))
        return;
    if (show) {
        const TranslationServices& services = m_state->services();
        m_settings = new TranslationSettingsView(
            TranslationSettingsState::Services{.preferences = services.preferences,
                                               .keys = services.keys,
                                               .system = services.system,
                                               .scheduler = services.scheduler});
        connect(m_settings, &TranslationSettingsView::finished, m_state,
                &TranslatePopoverState::closeSettings);
        m_main->hide();
        layout()->addWidget(m_settings);
        // Shown now: a widget added to a shown parent would otherwise show only later, and
        // until then counts for no height.
        m_settings->show();
        // Must come before setFocus(): a window that refuses the keyboard would leave the key
        // field without input.
        allowWindowFocus();
        m_settings->keyField()->setFocus();
        connect(m_settings, &TranslationSettingsView::resized, this, &TranslatePopoverView::fitHeight);
        // refresh() returns early while the settings are shown, so the height is fitted here, and
        // again whenever the form reports a new size.
        fitHeight();
        return;
    }
    // The form may be what asked to close: it goes once its signal has returned.
    m_settings->hide();
    m_settings->deleteLater();
    // Cleared at once, though the form still exists until the event loop deletes it, so that the
    // next call sees the main page. refresh() goes on to fit the height, in which the hidden form
    // no longer counts.
    m_settings = nullptr;
    m_main->show();
}

void TranslatePopoverView::allowWindowFocus()
{
    QWidget* top = window();
    if (!top || top == this || !top->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return;
    // Read before the flag changes, because changing a window flag hides the window.
    const bool visible = top->isVisible();
    const QPoint position = top->pos();
    top->setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
    top->setAttribute(Qt::WA_X11DoNotAcceptFocus, false);
    // Otherwise the show() below would bring the window back without activating it.
    top->setAttribute(Qt::WA_ShowWithoutActivating, false);
    // A window not yet on screen stays hidden and takes the new flags when it is first shown. A
    // visible one returns to its old position and asks for the keyboard.
    if (visible) {
        top->move(position);
        top->show();
        top->activateWindow();
        top->raise();
    }
}
