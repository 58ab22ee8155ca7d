// The program as it is built (same start, every page registered), with the
// start-up watch of StartUpWatch.cpp; started by quillon_startup_bench.
#include "main/ProgramStart.h"

int main(int argc, char** argv)
{
    return QuillonMain(argc, argv) == 0 ? 0 : 1;
}
