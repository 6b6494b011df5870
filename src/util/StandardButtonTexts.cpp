#include <QtGlobal>

// Qt labels the standard buttons of a QDialogButtonBox through the context
// "QPlatformTheme". Listing the ones this program uses here puts them into
// our own translation files, so the dialogs' Ok/Cancel buttons follow the
// chosen language without shipping Qt's translations as well.
namespace {

[[maybe_unused]] const char *const kStandardButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
};

} // namespace
