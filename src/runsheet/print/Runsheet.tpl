# The run sheet printed through a report template: 81 lines of 100
# characters a page. "{n}" is the n-th value a section is sent with, "{n,w}"
# that value in w characters (right-aligned; "-w" left-aligned). A value in
# asterisks prints as a Code 39 barcode, which takes the line it starts on
# and the two below it.
[TITLE]
                                   DELIVERY RUNSHEET
[BODYHEADER2]

[BODYHEADER1]
VKM/ZNP  DRS - {2}                   Phone No.:{1}
Area : {3,-30}  RS No.: {4}
Staff : {5,-29}  RS Date: {6}
DRS No. : {7,-28}  {8}


                                              {10}


{9}{11}
----------------------------------------------------------------------------------------------------
S No  Consignment No      Consignee Details                           Signature
----------------------------------------------------------------------------------------------------
[BODY1]
{1,-4}  {2,-18}  {3,-40}
[BODY2]
                          {1}  {2}
[BODY5]
                          {1}
[BODY5A]
        {1}                                     {2}


[BODY6]

[BODY3]
                          Group: {1} {2}
[BODY4]
----------------------------------------------------------------------------------------------------
[BODY7]
Total No. Of Docs: {1,4}          Delivered Docs:           Non Delivered Docs:
Entered By :{2}    {3}

Verified By                                        Staff Signature
[SUMMARY]
{1} {2}
