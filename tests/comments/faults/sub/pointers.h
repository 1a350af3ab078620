// A fixture for the pointer check's own test (comments.pointers.faults): a
// pointer to a file beside this one (see pointers.h), one to a file in the
// folder above (see check.cpp), one to a file that does not exist (see missing.h),
// and one that a line break splits, to a file that does not exist either (see
// gone.h). The check names the last two, as lines 3 and 4, and nothing else.
