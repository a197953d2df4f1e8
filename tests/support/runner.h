// Runs the test cases of a program, apart from other programs and under the checks that hold for every case.
#pragma once

// Takes doctest's arguments and answers the exit code. Running no case at all is a failure.
int RunTests(int argc, char** argv);
