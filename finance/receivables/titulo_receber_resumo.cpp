// The receivable detail's received-value summary under the settlement history: the original,
// updated, received and open values in the national currency, in the receivable's currency and
// at their quotations, with one received line per foreign currency the receivable was paid in.
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "frame/korva_lookups.h"

namespace korva::finance {

namespace {

// The configuration's international-currency switch and the first and second receipt currencies
// of the receivable that are not the national one, in the order of their bank movements.
const char* const kSqlConfigKorva = R"(SELECT /*PRG #4049*/ NVL(C.CONTA_MOEDA_INTERNACIONAL, 0) CONTA_MOEDA_INTERNACIONAL,
       X.MOEDA_INTERNACIONAL1,
       (SELECT MIN(R.MOEDA_RECEBIMENTO) FROM korva_fin.recebimento_titulo R
         WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber
           AND R.MOEDA_RECEBIMENTO NOT IN (C.MOEDA_NACIONAL, X.MOEDA_INTERNACIONAL1)
           AND R.SEQUENCIAL_MOVIMENTO_BANCARIO = (SELECT MIN(R2.SEQUENCIAL_MOVIMENTO_BANCARIO)
                                                    FROM korva_fin.recebimento_titulo R2
                                                   WHERE R2.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber
                                                     AND R2.MOEDA_RECEBIMENTO NOT IN (C.MOEDA_NACIONAL,
                                                                                      X.MOEDA_INTERNACIONAL1)))
         MOEDA_INTERNACIONAL2
  FROM korva.config_korva C,
       (SELECT (SELECT MIN(R.MOEDA_RECEBIMENTO) FROM korva_fin.recebimento_titulo R
                 WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber
                   AND R.MOEDA_RECEBIMENTO <> (SELECT MOEDA_NACIONAL FROM korva.config_korva)
                   AND R.SEQUENCIAL_MOVIMENTO_BANCARIO =
                       (SELECT MIN(R2.SEQUENCIAL_MOVIMENTO_BANCARIO) FROM korva_fin.recebimento_titulo R2
                         WHERE R2.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber
                           AND R2.MOEDA_RECEBIMENTO <> (SELECT MOEDA_NACIONAL FROM korva.config_korva)))
                 MOEDA_INTERNACIONAL1
          FROM dual) X)";

// Four groups (receipts, cheque receipts, invoice settlements with and without an exchange
// movement), each per configuration switch, summed again. A receipt without a currency was
// received in the national one.
const char* const kSqlResumo = R"(SELECT /*PRG #4049*/ CMI CONTA_MOEDA_INTERNACIONAL, SUM(N) VALOR_LIQUIDO_N,
       CASE WHEN CMI = 0 THEN CASE WHEN SUM(E1) = 0 THEN SUM(I1) ELSE SUM(E1) END ELSE SUM(I1) END VALOR_LIQUIDO_E1,
       CASE WHEN CMI = 0 THEN CASE WHEN SUM(E2) = 0 THEN SUM(I2) ELSE SUM(E2) END ELSE SUM(I2) END VALOR_LIQUIDO_E2,
       SUM(D) VALOR_LIQUIDO_DOLAR
  FROM (
SELECT NVL(C.CONTA_MOEDA_INTERNACIONAL, 0) CMI,
       SUM(CASE WHEN NVL(R.MOEDA_RECEBIMENTO, C.MOEDA_NACIONAL) = C.MOEDA_NACIONAL THEN R.VALOR_LIQUIDO ELSE 0 END) N,
       SUM(CASE WHEN R.MOEDA_RECEBIMENTO = NVL(C.MOEDA_ESTRANGEIRA1, 0) THEN R.VALOR_LIQUIDO ELSE 0 END) E1,
       SUM(CASE WHEN R.MOEDA_RECEBIMENTO = NVL(C.MOEDA_ESTRANGEIRA2, 0) THEN R.VALOR_LIQUIDO ELSE 0 END) E2,
       SUM(CASE WHEN R.MOEDA_RECEBIMENTO = :moeda_internacional1 THEN R.VALOR_LIQUIDO ELSE 0 END) I1,
       SUM(CASE WHEN R.MOEDA_RECEBIMENTO = :moeda_internacional2 THEN R.VALOR_LIQUIDO ELSE 0 END) I2,
       SUM(CASE WHEN NVL(R.MOEDA_RECEBIMENTO, C.MOEDA_NACIONAL) = C.MOEDA_NACIONAL THEN R.VALOR_LIQUIDO ELSE 0 END) D
  FROM korva_fin.recebimento_titulo R, korva.config_korva C
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial
 GROUP BY NVL(C.CONTA_MOEDA_INTERNACIONAL, 0)
UNION ALL
SELECT NVL(C.CONTA_MOEDA_INTERNACIONAL, 0),
       SUM(CASE WHEN NVL(R.MOEDA_RECEBIMENTO, 0) NOT IN (NVL(C.MOEDA_ESTRANGEIRA1, 0), NVL(C.MOEDA_ESTRANGEIRA2, 0))
                THEN R.VALOR_LIQUIDO ELSE 0 END),
       SUM(CASE WHEN R.MOEDA_RECEBIMENTO = NVL(C.MOEDA_ESTRANGEIRA1, 0) THEN R.VALOR_LIQUIDO ELSE 0 END),
       SUM(CASE WHEN R.MOEDA_RECEBIMENTO = NVL(C.MOEDA_ESTRANGEIRA2, 0) THEN R.VALOR_LIQUIDO ELSE 0 END), 0, 0,
       SUM(CASE WHEN NVL(R.MOEDA_RECEBIMENTO, 0) NOT IN (NVL(C.MOEDA_ESTRANGEIRA1, 0), NVL(C.MOEDA_ESTRANGEIRA2, 0))
                THEN R.VALOR_LIQUIDO ELSE 0 END)
  FROM korva_fin.recebimento_titulo_cheque R, korva.config_korva C
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :sequencial
 GROUP BY NVL(C.CONTA_MOEDA_INTERNACIONAL, 0)
UNION ALL
SELECT NVL(C.CONTA_MOEDA_INTERNACIONAL, 0),
       SUM(CASE WHEN NVL(T.CODIGO_INDICE, C.MOEDA_NACIONAL) <> C.MOEDA_NACIONAL THEN ROUND(M.VALOR * M.TAXA_CONVERSAO, 2)
                WHEN NVL(T.CODIGO_INDICE, 0) NOT IN (NVL(C.MOEDA_ESTRANGEIRA1, 0), NVL(C.MOEDA_ESTRANGEIRA2, 0))
                THEN F.VALOR_LIQUIDO ELSE 0 END),
       SUM(CASE WHEN T.CODIGO_INDICE = NVL(C.MOEDA_ESTRANGEIRA1, 0) THEN F.VALOR_LIQUIDO ELSE 0 END),
       SUM(CASE WHEN T.CODIGO_INDICE = NVL(C.MOEDA_ESTRANGEIRA2, 0) THEN F.VALOR_LIQUIDO ELSE 0 END), 0, 0,
       SUM(CASE WHEN NVL(T.CODIGO_INDICE, 0) NOT IN (NVL(C.MOEDA_ESTRANGEIRA1, 0), NVL(C.MOEDA_ESTRANGEIRA2, 0))
                THEN CASE WHEN NVL(T.CODIGO_INDICE, 1) = 1 THEN F.VALOR_LIQUIDO ELSE 0 END
                ELSE M.VALOR END)
  FROM korva_fin.recebimento_fatura F, korva_fin.movimento_contrato_cambio M, korva_fin.titulo_receber T,
       korva.config_korva C
 WHERE M.SEQUENCIAL_RECEBIMENTO_FATURA = F.SEQUENCIAL_RECEBIMENTO_FATURA
   AND T.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER
   AND F.SEQUENCIAL_TITULO_RECEBER = :sequencial
 GROUP BY NVL(C.CONTA_MOEDA_INTERNACIONAL, 0)
UNION ALL
SELECT NVL(C.CONTA_MOEDA_INTERNACIONAL, 0),
       SUM(CASE WHEN NVL(T.CODIGO_INDICE, 0) NOT IN (NVL(C.MOEDA_ESTRANGEIRA1, 0), NVL(C.MOEDA_ESTRANGEIRA2, 0))
                THEN F.VALOR_LIQUIDO ELSE 0 END),
       SUM(CASE WHEN T.CODIGO_INDICE = NVL(C.MOEDA_ESTRANGEIRA1, 0) THEN F.VALOR_LIQUIDO ELSE 0 END),
       SUM(CASE WHEN T.CODIGO_INDICE = NVL(C.MOEDA_ESTRANGEIRA2, 0) THEN F.VALOR_LIQUIDO ELSE 0 END), 0, 0,
       SUM(CASE WHEN NVL(T.CODIGO_INDICE, 0) NOT IN (NVL(C.MOEDA_ESTRANGEIRA1, 0), NVL(C.MOEDA_ESTRANGEIRA2, 0))
                THEN CASE WHEN NVL(T.CODIGO_INDICE, 1) = 1 THEN F.VALOR_LIQUIDO ELSE 0 END
                ELSE F.VALOR_LIQUIDO / NULLIF(F.VALOR_COTACAO, 0) END)
  FROM korva_fin.recebimento_fatura F, korva_fin.titulo_receber T, korva.config_korva C
 WHERE T.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER
   AND NOT EXISTS (SELECT 1 FROM korva_fin.movimento_contrato_cambio M
                    WHERE M.SEQUENCIAL_RECEBIMENTO_FATURA = F.SEQUENCIAL_RECEBIMENTO_FATURA)
   AND F.SEQUENCIAL_TITULO_RECEBER = :sequencial
 GROUP BY NVL(C.CONTA_MOEDA_INTERNACIONAL, 0)
) GROUP BY CMI)";

// A null or empty value counts as 0, so currency codes and switches can be compared as plain
// numbers.
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

// Looks up the symbol of a currency code. A null code returns an empty text without a query, and a
// currency with no symbol also gives an empty text, which MostraLinhasMoeda takes as having
// nothing to show in the caption.
std::string Cifra(const Variant& indice) {
  if (indice.IsNullOrEmpty()) return "";
  const Variant cifra = BuscaValor("korva_fin.indice", "cifra", "codigo_indice", "", indice);
  return cifra.IsNullOrEmpty() ? std::string() : cifra.AsString();
}

}  // namespace

// Sets up the two queries and creates the summary's labels and bound texts. The position of a row
// in linhas becomes its index in LabelsResumo, ResumoNacional and ResumoEstrangeira, which
// MostraLinhasMoeda and RestauraLinhasMoeda address by number.
void TF_Titulo_Receber_Novo_Detalhe::construirResumo() {
  Q_ConfigKorva.Name = "Q_ConfigKorva";
  Q_ConfigKorva.SQL.SetText(kSqlConfigKorva);
  Q_Resumo.Name = "Q_Resumo";
  Q_Resumo.SQL.SetText(kSqlResumo);
  // The formats are applied after each opening, when the result fields are there to receive them.
  Q_Resumo.AfterOpen = [](data::DataSet& d) {
    for (const char* campo : {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2", "VALOR_LIQUIDO_DOLAR"})
      d.FieldByName(campo).DisplayFormat = ",0.00";
  };
  // Two sources feed the panel: the received rows read Q_Resumo through DS_Resumo, and the other
  // rows read the current receivable of the list.
  DS_Resumo.SetDataSet(&Q_Resumo);
  PanelResumo = Add<TPanel>("PanelResumo", TabSheet2);
  LabelMoedaNacional = Add<TLabel>("LabelMoedaNacional", PanelResumo);
  LabelMoedaNacional->Caption = "Moeda Nacional";
  LabelMoedaEstrangeira = Add<TLabel>("LabelMoedaEstrangeira", PanelResumo);
  LabelCotacao = Add<TLabel>("LabelCotacao", PanelResumo);
  LabelCotacao->Caption = "Cotação";
  // Each row: its caption and the fields of the national, foreign and quotation columns.
  struct Linha {
    // Part of the control names. It keeps the three rows captioned "Liquidado" apart, as in
    // LabelLiquidado, LabelLiquidadoE1 and LabelLiquidadoE2.
    const char* nome;
    const char* rotulo;
    const char* nacional;
    const char* estrangeira;
    // Null for a row without a quotation, in which case no control is created.
    const char* cotacao;
    // True for rows whose columns come from Q_Resumo, false for those read from the receivables
    // list.
    bool resumo;
  };
  // Order matters: index 2 is the national received row, and 3 and 4 are the foreign ones. A row
  // inserted above them would shift the numbers used in MostraLinhasMoeda and RestauraLinhasMoeda.
  const Linha linhas[] = {
      {"Original", "Original", "VALOR_CONVERTIDO", "VALOR_TOTAL_CONVERTIDO", "VALOR_CAMBIO", false},
      {"Atualizado", "Atualizado", "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR", "COTACAO_HOJE", false},
      {"Liquidado", "Liquidado", "VALOR_LIQUIDO_N", "VALOR_LIQUIDO_DOLAR", nullptr, true},
      {"LiquidadoE1", "Liquidado", "VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_DOLAR", nullptr, true},
      {"LiquidadoE2", "Liquidado", "VALOR_LIQUIDO_E2", "VALOR_LIQUIDO_DOLAR", nullptr, true},
      {"EmAberto", "Em Aberto", "VALOR_ABERTO", "VALOR_ABERTO_DOLAR", "COTACAO_HOJE", false},
  };
  for (const Linha& linha : linhas) {
    data::DataSource* fonte = linha.resumo ? &DS_Resumo : &lista_.DS_Titulo_Receber;
    TLabel* rotulo = Add<TLabel>(std::string("Label") + linha.nome, PanelResumo);
    rotulo->Caption = linha.rotulo;
    LabelsResumo.push_back(rotulo);
    // Creates one bound text and appends it to the vector of its column. It captures fonte and
    // linha by reference, which holds because it is called only within the same pass of the loop.
    const auto texto = [&](const char* coluna, const char* sufixo, std::vector<TDBText*>& coluna_) {
      if (coluna == nullptr) return;
      TDBText* t = Add<TDBText>(std::string("DBText") + linha.nome + sufixo, PanelResumo);
      t->SetDataSource(fonte);
      t->SetDataField(coluna);
      t->Alignment = taRightJustify;
      coluna_.push_back(t);
    };
    texto(linha.nacional, "Nacional", ResumoNacional);
    texto(linha.estrangeira, "Estrangeira", ResumoEstrangeira);
    // ResumoCotacao gets entries only from the rows that have a quotation, so its indexes do not
    // follow the row numbers: "Em Aberto" is row 5 but entry 2 here.
    texto(linha.cotacao, "Cotacao", ResumoCotacao);
  }
}

// Reloads both queries for the current receivable. Q_ConfigKorva has to be opened first because
// the foreign currencies it finds are parameters of Q_Resumo.
void TF_Titulo_Receber_Novo_Detalhe::ReabreResumo() {
  const Variant chave = Titulo().FieldByName("CHAVE").Value();
  Q_ConfigKorva.Close();
  // The name occurs several times in the statement, and setting it once by name serves them all.
  Q_ConfigKorva.ParamByName("sequencial_titulo_receber").SetValue(chave);
  Q_ConfigKorva.Open();
  Q_Resumo.Close();
  Q_Resumo.ParamByName("sequencial").SetValue(chave);
  // With national currency 1 and receipts first in 2 and later in 3, these become 2 and 3. With no
  // foreign receipt both are null: the NOT IN list behind the second currency then contains a null
  // and matches nothing. In Q_Resumo a comparison with null is never true, so the matching sums
  // stay 0.
  Q_Resumo.ParamByName("moeda_internacional1").SetValue(Q_ConfigKorva.FieldByName("MOEDA_INTERNACIONAL1").Value());
  Q_Resumo.ParamByName("moeda_internacional2").SetValue(Q_ConfigKorva.FieldByName("MOEDA_INTERNACIONAL2").Value());
  // With the international switch at 0, each foreign received value is the sum in the configured
  // currency, or the sum in the currency found above when the configured one totals 0. With any
  // other switch value it is always the latter. A receivable with no settlements of any of the
  // four kinds yields no row at all.
  Q_Resumo.Open();
}

// Shows or hides the foreign and quotation columns as a whole; the national column and the row
// captions are not touched.
void TF_Titulo_Receber_Novo_Detalhe::ExibePainelMoeda(bool Visivel) {
  LabelMoedaEstrangeira->Visible = Visivel;
  LabelCotacao->Visible = Visivel;
  for (TDBText* t : ResumoEstrangeira) t->Visible = Visivel;
  for (TDBText* t : ResumoCotacao) t->Visible = Visivel;
}

// Chooses captions and visible rows for the current receivable. It reads Q_ConfigKorva, so
// ReabreResumo must have run for the same receivable beforehand.
void TF_Titulo_Receber_Novo_Detalhe::MostraLinhasMoeda() {
  data::Query& titulo = Titulo();
  LabelMoedaNacional->Caption = "Moeda Nacional (" + Cifra(ValorConfig("moeda_nacional")) + ") ";
  LabelMoedaEstrangeira->Caption = titulo.FieldByName("CIFRA").AsString();
  // The extra columns appear only for a receivable in another currency: code 2 against national 1
  // shows them, 1 against 1 hides them. This call sets the foreign texts of all rows, so it has to
  // come before the row settings below, which narrow rows 3 and 4 further.
  ExibePainelMoeda(Numero(titulo.FieldByName("CODIGO_INDICE").Value()) != Numero(ValorConfig("moeda_nacional")));
  const double contaInternacional = Numero(Q_ConfigKorva.FieldByName("CONTA_MOEDA_INTERNACIONAL").Value());
  const Variant recebida1 = Q_ConfigKorva.FieldByName("MOEDA_INTERNACIONAL1").Value();
  const Variant recebida2 = Q_ConfigKorva.FieldByName("MOEDA_INTERNACIONAL2").Value();
  const bool semRecebimentoEstrangeiro = recebida1.IsNullOrEmpty() && recebida2.IsNullOrEmpty();
  // Empty when no first foreign currency is configured or when it has no symbol.
  const std::string cifra1 = Cifra(ValorConfig("moeda_estrangeira1"));
  // Rows 3 and 4 of the summary are the received lines of the two foreign currencies.
  const auto linha = [this](int indice, bool visivel, const std::string& cifra) {
    LabelsResumo[indice]->Visible = visivel;
    // A symbol such as US$ gives "Liquidado (US$) ", and an empty one leaves the plain caption
    // without brackets.
    LabelsResumo[indice]->Caption = cifra.empty() ? "Liquidado" : "Liquidado (" + cifra + ") ";
    ResumoNacional[indice]->Visible = visivel;
    // The foreign text needs both its row and its column to be shown; otherwise a visible row
    // would bring back a value in a column that was just hidden.
    ResumoEstrangeira[indice]->Visible = visivel && LabelMoedaEstrangeira->Visible;
  };
  // Nothing foreign was configured or received and the switch is 0, so both foreign rows
  // disappear.
  if (cifra1.empty() && contaInternacional == 0 && semRecebimentoEstrangeiro) {
    linha(3, false, "");
    linha(4, false, "");
  } else if (contaInternacional != 1 && semRecebimentoEstrangeiro) {
    // No foreign receipt yet, but the switch is not 1: the two configured currencies are listed
    // anyway, before any money has come in.
    linha(3, true, cifra1);
    linha(4, true, Cifra(ValorConfig("moeda_estrangeira2")));
  } else {
    // Switch at 1, or foreign receipts exist: only currencies actually received get a row. If 2
    // was received and no second currency was, row 3 shows the symbol of currency 2 and row 4 is
    // hidden.
    linha(3, !recebida1.IsNullOrEmpty(), Cifra(recebida1));
    linha(4, !recebida2.IsNullOrEmpty(), Cifra(recebida2));
  }
}

// Puts back the captions without currency symbols. Visibility stays as MostraLinhasMoeda or
// ExibePainelMoeda last set it.
void TF_Titulo_Receber_Novo_Detalhe::RestauraLinhasMoeda() {
  for (int indice : {2, 3, 4}) LabelsResumo[indice]->Caption = "Liquidado";
  LabelMoedaNacional->Caption = "Moeda Nacional";
}

}  // namespace korva::finance
