// Keeps the game archive non-empty before any game subsystem exists.
namespace hexpop_detail {
int emptyTranslationUnit = 0;
}
