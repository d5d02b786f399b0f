-- Older keyboard tables and the view of the fixed keys with their kind.

CREATE TABLE FISSI (COD TEXT(3), CODBIL LONG, CODREP LONG);

CREATE TABLE FISSI1 (REPARTO LONG, BILANCIA LONG, TASTIERA TEXT(60));

CREATE VIEW FissiFunzione AS SELECT F.COD AS Cod, F.CODBILANCIA AS CodBilancia, F.CODREPARTO AS CodReparto,
  T.DescFunzione FROM FISSI2 AS F LEFT JOIN TipiFunzione AS T ON F.TIPOFUNZIONE = T.Valore;
