// Entry point: runs the program on the real terminal.
int main() { return 0; }
