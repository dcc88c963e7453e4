// The receivable detail's "Conversão" tab: the conversions the receivable took part in, as origin
// or as destination, with the origins of all of them and the destinations of the last one.
#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "frame/korva_clausula_in.h"

namespace korva::finance {

namespace {

// The key under which the conversion numbers are stored in korva.clausula_in. kSqlOrigem has the
// same 50 written into its text, so the two must change together.
constexpr int kClausulaConversoes = 50;

// The UNION drops duplicates, so a conversion where the receivable is both origin and destination
// comes once. The ascending order matters: CarregaConversao takes the last row as the latest
// conversion.
const char* const kSqlConversao =
    "SELECT /*PRG #4049*/ DISTINCT SEQUENCIAL_CONVERSAO FROM korva_fin.item_conversao_receber\n"
    " WHERE SEQUENCIAL_TITULO_ORIGEM = :p_sequencial_titulo_origem\n"
    "UNION\n"
    "SELECT DISTINCT SEQUENCIAL_CONVERSAO FROM korva_fin.item_conversao_receber\n"
    " WHERE SEQUENCIAL_TITULO_DESTINO = :p_sequencial_titulo_origem\n"
    " ORDER BY 1";

// Takes its conversions from korva.clausula_in and not from a parameter, so the list must be
// stored before it opens. The left joins keep a receivable that has no kind or index.
const char* const kSqlOrigem = R"(SELECT /*PRG #4049*/ I.SEQUENCIAL_CONVERSAO, I.SEQUENCIAL_TITULO_ORIGEM,
       T.DATA_VENCIMENTO, T.VALOR, E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.CODIGO_EMPENHO, T.CODIGO_INDICE,
       T.CODIGO_EMPRESA, T.CODIGO_REPRESENTANTE, T.CODIGO_REPRESENTANTE_BAIXA, T.ID_ESPECIE_COBRANCA, T.CODIGO_BANCO,
       IND.MASCARA, IND.DESCRICAO DESCRICAO_INDICE
  FROM korva_fin.item_conversao_receber I
 INNER JOIN korva_fin.titulo_receber T ON T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM
  LEFT JOIN korva_fin.especie_titulo E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN korva_fin.indice IND ON IND.CODIGO_INDICE = T.CODIGO_INDICE
 WHERE I.SEQUENCIAL_CONVERSAO IN (SELECT NUMERO FROM korva.clausula_in WHERE CHAVE = 50)
 ORDER BY I.SEQUENCIAL_CONVERSAO, I.SEQUENCIAL_ITEM_CONVERSAO)";

// Reads a single conversion, given by parameter. An item without a matching destination receivable
// drops out through the inner join.
const char* const kSqlDestino = R"(SELECT /*PRG #4049*/ I.SEQUENCIAL_CONVERSAO, I.SEQUENCIAL_ITEM_CONVERSAO, V.*,
       E.CODIGO_ESPECIE, IND.MASCARA
  FROM korva_fin.item_conversao_receber I
 INNER JOIN korva_fin.v_titulo_receber V ON V.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_DESTINO
  LEFT JOIN korva_fin.especie_titulo E ON E.SEQUENCIAL_ESPECIE_TITULO = V.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN korva_fin.indice IND ON IND.CODIGO_INDICE = V.CODIGO_INDICE
 WHERE I.SEQUENCIAL_CONVERSAO = :sequencial_conversao
 ORDER BY I.SEQUENCIAL_ITEM_CONVERSAO)";

// Shared by both grids' queries, which each bring a VALOR column. It runs after each opening, when
// the fields are there to be formatted.
void FormataValor(data::DataSet& dataSet) { dataSet.FieldByName("VALOR").DisplayFormat = ",0.00"; }

}  // namespace

// Only builds the tab and its queries; the data is read when the user turns to the tab.
void TF_Titulo_Receber_Novo_Detalhe::construirConversao() {
  TabConversao = Add<TTabSheet>("TabConversao", PageControl1);
  TabConversao->Caption = "Conversão";
  // This handler serves all the tabs of the page control, not just this one.
  PageControl1->OnChange = [this](TObject* sender) { PageControl1Change(sender); };

  Q_Conversao.Name = "Q_Conversao";
  Q_Conversao.SQL.SetText(kSqlConversao);
  Q_Origem.Name = "Q_Origem";
  Q_Origem.SQL.SetText(kSqlOrigem);
  Q_Origem.AfterOpen = FormataValor;
  Q_Destino.Name = "Q_Destino";
  Q_Destino.SQL.SetText(kSqlDestino);
  Q_Destino.AfterOpen = FormataValor;
  DS_Origem.SetDataSet(&Q_Origem);
  DS_Destino.SetDataSet(&Q_Destino);

  TGroupBox* origem = Add<TGroupBox>("GroupOrigem", TabConversao);
  origem->Caption = "Origem";
  DBGridOrigem = Add<TDBGrid>("DBGridOrigem", origem);
  DBGridOrigem->ReadOnly = true;
  DBGridOrigem->SetDataSource(&DS_Origem);
  DBGridOrigem->AddColumn("CODIGO_EMPRESA", "Empresa", 50);
  DBGridOrigem->AddColumn("SEQUENCIAL_TITULO_ORIGEM", "Chave", 60);
  DBGridOrigem->AddColumn("CODIGO_INDICE", "Índice", 40);
  DBGridOrigem->AddColumn("CODIGO_ESPECIE", "Espécie", 50);
  DBGridOrigem->AddColumn("NUMERO_TITULO", "Número Título", 90);
  DBGridOrigem->AddColumn("DATA_VENCIMENTO", "Vencimento", 75);
  DBGridOrigem->AddColumn("VALOR", "Valor", 80);

  TGroupBox* destino = Add<TGroupBox>("GroupDestino", TabConversao);
  destino->Caption = "Destino";
  DBGridDestino = Add<TDBGrid>("DBGridDestino", destino);
  DBGridDestino->ReadOnly = true;
  DBGridDestino->SetDataSource(&DS_Destino);
  DBGridDestino->AddColumn("CODIGO_EMPRESA_LOCAL", "Local", 40);
  DBGridDestino->AddColumn("CODIGO_EMPRESA", "Empresa", 50);
  DBGridDestino->AddColumn("SEQUENCIAL_TITULO_RECEBER", "Chave", 60);
  DBGridDestino->AddColumn("CODIGO_INDICE", "Índice", 40);
  DBGridDestino->AddColumn("CODIGO_ESPECIE", "Espécie", 50);
  DBGridDestino->AddColumn("NUMERO_TITULO", "Número Título", 90);
  DBGridDestino->AddColumn("DATA_VENCIMENTO", "Vencimento", 75);
  DBGridDestino->AddColumn("VALOR", "Valor", 80);
}

// Loads the data of the tab just shown, so each visit reads it afresh, then settles what is
// enabled. The commission is collected before anything else, ahead of the branch that loads it
// again.
void TF_Titulo_Receber_Novo_Detalhe::PageControl1Change(TObject* /*Sender*/) {
  RecolheComissaoTransferida();
  if (PageControl1->ActivePage() == TabSheet6) ReabreComentario();
  if (PageControl1->ActivePage() == TabBoleto) HabilitaBotoesBoleto();
  if (PageControl1->ActivePage() == TabConversao) CarregaConversao();
  if (PageControl1->ActivePage() == TabSerasa) ReabreSerasa();
  if (PageControl1->ActivePage() == TabSheet4) MostraRetornadoCarteira();
  if (PageControl1->ActivePage() == TabSheet8) CarregaComissaoTransferida();
  AtualizaBloqueiosInstrucao();
  if (lista_.ConsultaParametrosCobranca) {
    BloqueiaFormulario();
  } else {
    HabilitaBoletoCartao();
  }
  // Nothing open after receipts: no quotation of today is due.
  data::Query& titulo = Titulo();
  // True only for an amount above zero in an open, filled summary; a null amount counts as not
  // received.
  const auto recebido = [this](const char* campo) {
    return Q_Resumo.Active() && !Q_Resumo.IsEmpty() && !Q_Resumo.FieldByName(campo).IsNull() &&
           Q_Resumo.FieldByName(campo).AsFloat() > 0;
  };
  // An open value of 0 with a VALOR_LIQUIDO_N of 100 turns a quotation of 5.2 into 0. A null open
  // value is not taken as settled, and a quotation already at 0 is not written again. The state
  // test comes first because the field can be set only while the record is being edited.
  if ((titulo.State() == data::dsEdit || titulo.State() == data::dsInsert) &&
      !titulo.FieldByName("VALOR_ABERTO").IsNull() && titulo.FieldByName("VALOR_ABERTO").AsFloat() == 0 &&
      (recebido("VALOR_LIQUIDO_N") || recebido("VALOR_LIQUIDO_E2") || recebido("VALOR_LIQUIDO_E1")) &&
      titulo.FieldByName("COTACAO_HOJE").AsFloat() != 0)
    titulo.FieldByName("COTACAO_HOJE").SetAsFloat(0);
}

// With conversions 12, 15 and 20, the origin grid shows the items of all three and the destination
// grid those of 20.
void TF_Titulo_Receber_Novo_Detalhe::CarregaConversao() {
  Q_Conversao.Close();
  Q_Conversao.ParamByName("p_sequencial_titulo_origem").SetValue(Titulo().FieldByName("CHAVE").Value());
  Q_Conversao.Open();
  // Clearing first keeps the conversions of a receivable viewed earlier out of the origin grid.
  LimpaClausulaIn(kClausulaConversoes);
  for (Q_Conversao.First(); !Q_Conversao.Eof(); Q_Conversao.Next())
    InsereClausulaIn(kClausulaConversoes, Q_Conversao.FieldByName("SEQUENCIAL_CONVERSAO").Value());
  // Opened only after the loop, since it reads the numbers the loop has just stored.
  Q_Origem.Close();
  Q_Origem.Open();
  Q_Destino.Close();
  // The loop left the query past its end, so it is placed on the last row again before the number
  // is read.
  Q_Conversao.Last();
  // Without conversions there is no number to read, so 0 is bound and the query still opens in
  // place of the former result.
  Q_Destino.ParamByName("sequencial_conversao")
      .SetValue(Q_Conversao.IsEmpty() ? Variant(0) : Q_Conversao.FieldByName("SEQUENCIAL_CONVERSAO").Value());
  Q_Destino.Open();
}

}  // namespace korva::finance
