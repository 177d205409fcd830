// The floor for a start-up: a program that does nothing, built and linked as
// the sorter is.
int main() {
    return 0;
}
