// Compiled only to build the precompiled header that every suite reuses.
