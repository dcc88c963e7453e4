// The inbound-invoice detail: the "Conferência" tab — the divergences of the invoice, those the
// purchasing console took and those it resolved, and the physical-reception comparison.
#include "frame/korva_queries.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

// Divergences the console took and has not resolved.
constexpr const char* kSqlDivergenciaCompra = R"(SELECT DV.DESCRICAO OCORRENCIA,
       DV.VALOR_A,
       DV.VALOR_B,
       DV.TIPO,
       DV.ID_NOTA_ENTRADA_DIVERGENCIA,
       IT.ID_NOTA_ENTRADA_OCORRENCIA,
       DECODE(OC.SITUACAO, 'P', 'Pendente', 'A', 'Aguardando Aprovação', 'R', 'Resolvida', 'Pendente') SITUACAO_OCORRENCIA
  FROM korva_mat.NOTA_ENTRADA_DIVERGENCIA DV
       INNER JOIN korva_mat.NOTA_ENTRADA_OCORR_ITEM IT ON IT.ID_NOTA_ENTRADA_DIVERGENCIA = DV.ID_NOTA_ENTRADA_DIVERGENCIA
       INNER JOIN korva_mat.NOTA_ENTRADA_OCORRENCIA OC ON OC.ID_NOTA_ENTRADA_OCORRENCIA = IT.ID_NOTA_ENTRADA_OCORRENCIA
 WHERE DV.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NVL(OC.SITUACAO, ' ') <> 'R'
 ORDER BY DV.ID_NOTA_ENTRADA_DIVERGENCIA)";

// Occurrence items of resolved occurrences.
constexpr const char* kSqlItensOcorrencias = R"(SELECT I.ID_NOTA_ENTRADA_OCORRENCIA,
       DV.DESCRICAO,
       O.DESCRICAO DESCRICAO_OCORRENCIA,
       NVL(O.NECESSITA_JUSTIFICATIVA, 0) NECESSITA_JUSTIFICATIVA,
       NVL(O.NECESSITA_APROVACAO, 0) NECESSITA_APROVACAO,
       O.OPERACAO,
       DECODE(I.TIPO_DIVERGENCIA, 'NO', 'Nota Entrada x Ordem Compra', 'NF', 'Nota Entrada x Físico') DESCRICAO_TIPO_DIVERGENCIA,
       DECODE(I.SITUACAO, 'P', 'Pendente', 'N', 'Aguardando Aprovação', 'A', 'Aprovada', 'R', 'Reprovada') DESCRICAO_SITUACAO,
       OC.SITUACAO SITUACAO_OCORRENCIA
  FROM korva_mat.NOTA_ENTRADA_OCORR_ITEM I
       INNER JOIN korva_mat.NOTA_ENTRADA_DIVERGENCIA DV ON DV.ID_NOTA_ENTRADA_DIVERGENCIA = I.ID_NOTA_ENTRADA_DIVERGENCIA
       INNER JOIN korva_mat.NOTA_ENTRADA_OCORRENCIA OC ON OC.ID_NOTA_ENTRADA_OCORRENCIA = I.ID_NOTA_ENTRADA_OCORRENCIA
       LEFT JOIN korva_mat.OCORRENCIAS_COMPRAS O ON O.ID_OCORRENCIAS_COMPRAS = I.ID_OCORRENCIAS_COMPRAS
 WHERE DV.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND OC.SITUACAO = 'R'
 ORDER BY I.ID_NOTA_ENTRADA_OCORRENCIA)";

constexpr const char* kSqlDivergenciaRecepcaoFisica =
    "SELECT * FROM TABLE(korva_mat.pkg_nota_entrada.ppl_divergencia_nota(:SEQUENCIAL_NOTA_ENTRADA))";

TGridView* Grade(TF_Nota_Entrada_Detalhe_Novo& form, TWinControl* parent, const std::string& name,
                 data::DataSource* source, std::initializer_list<std::pair<const char*, const char*>> colunas) {
  TGridView* grid = form.Add<TGridView>(name, parent);
  grid->SetDataSource(source);
  grid->Editable = false;
  for (const auto& [campo, titulo] : colunas) {
    TGridColumn* column = form.Add<TGridColumn>(name + campo, grid);
    column->FieldName = campo;
    column->Caption = titulo;
    column->Editing = false;
  }
  return grid;
}

}  // namespace

bool TF_Nota_Entrada_Detalhe_Novo::UsaConsoleDivergencia() const {
  const data::Query& parametro = lista_.Q_NotaEntradaParametro;
  return parametro.Active() && !parametro.IsEmpty() && parametro.FieldByName("UTILIZA_CONSOLE_DIVERGENCIA").AsInteger() == 1;
}

void TF_Nota_Entrada_Detalhe_Novo::AbreCompra() {
  ReabreCom(Q_Compra, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(ChaveFechamento())},
                       {"CONSOLE", Variant(UsaConsoleDivergencia() ? 1 : 0)}});
}

void TF_Nota_Entrada_Detalhe_Novo::construirConferencia() {
  Q_DivergenciaCompra.Name = "Q_DivergenciaCompra";
  Q_DivergenciaCompra.SQL.SetText(kSqlDivergenciaCompra);
  DS_DivergenciaCompra.SetDataSet(&Q_DivergenciaCompra);
  Q_ItensOcorencias.Name = "Q_ItensOcorencias";
  Q_ItensOcorencias.SQL.SetText(kSqlItensOcorrencias);
  DS_ItensOcorencias.SetDataSet(&Q_ItensOcorencias);
  Q_DivergenciaRecepcaoFisica.Name = "Q_DivergenciaRecepcaoFisica";
  Q_DivergenciaRecepcaoFisica.SQL.SetText(kSqlDivergenciaRecepcaoFisica);
  DS_DivergenciaRecepcaoFisica.SetDataSet(&Q_DivergenciaRecepcaoFisica);
  Grade(*this, tbsDivergenciaCompra, "view_DivergenciaAnalise", &DS_DivergenciaCompra,
        {{"TIPO", "Tipo"}, {"OCORRENCIA", "Ocorrência"}, {"VALOR_A", "Valor A"}, {"VALOR_B", "Valor B"},
         {"SITUACAO_OCORRENCIA", "Situação"}});
  Grade(*this, tbsDivergenciaResolvida, "view_ItensOcorrencias", &DS_ItensOcorencias,
        {{"DESCRICAO", "Divergência"}, {"DESCRICAO_OCORRENCIA", "Ocorrência"},
         {"DESCRICAO_TIPO_DIVERGENCIA", "Tipo"}, {"DESCRICAO_SITUACAO", "Situação"}});
  gbRecepcaoConferencia->Caption = "Detalhes da Recepção Física";
  Grade(*this, gbRecepcaoConferencia, "view_RecepcaoFisica", &DS_DivergenciaRecepcaoFisica,
        {{"DESCRICAO", "Divergência"}, {"DIFERENCA_AJUSTE_MANUAL", "Diferença"}});
  pgcConferencia->OnChange = [this](TObject* sender) { pgcConferenciaChange(sender); };
}

void TF_Nota_Entrada_Detalhe_Novo::TabSheetConferenciaShow(TObject* /*Sender*/) {
  const bool console = UsaConsoleDivergencia();
  tbsDivergenciaCompra->TabVisible = console;
  tbsDivergenciaResolvida->TabVisible = console;
  const Variant chave(SequencialNota());
  AbreCompra();
  ReabreCom(Q_DivergenciaRecepcaoFisica, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
}

void TF_Nota_Entrada_Detalhe_Novo::pgcConferenciaChange(TObject* /*Sender*/) {
  Q_Compra.SetFiltered(false);
  if (!UsaConsoleDivergencia()) return;
  const Variant chave(SequencialNota());
  TTabSheet* aba = pgcConferencia->ActivePage();
  if (aba == tbsDivergenciaNota) {
    AbreCompra();
  } else if (aba == tbsDivergenciaCompra) {
    ReabreCom(Q_DivergenciaCompra, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
    b_EnviarAnalise->Enabled = !Q_DivergenciaCompra.IsEmpty();
    b_EnviarAnalise->Caption =
        MainTable->FieldByName("SITUACAO_NOTA").AsString() == "O" ? "Desfazer Envio" : "Enviar para Análise";
  } else if (aba == tbsDivergenciaResolvida) {
    ReabreCom(Q_ItensOcorencias, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
  }
}

}  // namespace korva::purchasing
