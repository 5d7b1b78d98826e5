// What starting a program costs before it does anything.
int main() {}
