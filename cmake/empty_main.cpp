// Does nothing and returns 0, the value main yields without a return.
int main() {}
