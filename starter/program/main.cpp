/*
 * Passes the command line and RunCommand to MultiCallMain, whose result becomes the exit status.
 */
#include "starter/commands/Commands.h"

int main(int argc, char** argv)
{
    return kv::starter::MultiCallMain(argc, argv, kv::starter::RunCommand);
}
