// (see sub/pointers.h) resolves from here.
