// What must hold after every test case: sound heaps, and no GDI object or host memory left behind.
#pragma once

// Once the cases have run: whether all of that held. What did not is printed.
bool CasesLeftNothingBehind();
