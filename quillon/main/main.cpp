// Program entry.
#include "main/ProgramStart.h"

int main(int argc, char* argv[])
{
    return QuillonMain(argc, argv);
}
