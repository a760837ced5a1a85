// The start-up yardstick: a C++ program that starts and ends.
int main()
{
    return 0;
}
