// A file in the wrong style: the formatting check must name it.
int misformatted(int a)
{
  return a+1;
}
