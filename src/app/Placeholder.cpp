// Keeps the window library non-empty until its first window lands.
namespace talvero { int formsPlaceholder() { return 0; } }
