#include "sales/order_dialogs/f_digitacao_pedido_consulta_saldo.h"

#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/print/document_delivery.h"
#include "platform/ui/form_classes.h"
#include "sales/order_list/f_digitacao_pedido.h"

namespace korva::sales {

namespace {

// The availability of the day per product with a positive initial quantity; `grupo` is the
// region's or the team's share of it.
#define KORVA_SQL_SALDO(COLUNA_GRUPO, TABELA_GRUPO, JUNCAO_GRUPO, FILTRO_GRUPO)                              \
  "SELECT USER USUARIO, DV.DATA, " COLUNA_GRUPO ",\n"                                                      \
  "       SUBSTR(LPAD(P.CODIGO_PRODUTO, 6, '0') || '-' || SUBSTR(P.DESCRICAO, 1, 200), 1, 210) DESCRICAO_PRODUTO,\n" \
  "       NVL(G.QUANTIDADE_INICIAL, 0) + NVL(G.QUANTIDADE_REALOCADA, 0) ESTOQUE,\n"                       \
  "       NVL(G.VENDIDO, 0) VENDIDOS,\n"                                                                   \
  "       NVL(G.QUANTIDADE_INICIAL, 0) + NVL(G.QUANTIDADE_REALOCADA, 0) - NVL(G.VENDIDO, 0) DISPONIVEL\n"   \
  "  FROM korva_VEN.DISPONIBILIDADE_VENDA DV, korva_VEN.DISPONIBILIDADE_PRODUTO DP,\n"                     \
  "       " TABELA_GRUPO ", korva_ven.produto P\n"                                                       \
  " WHERE DP.ID_DISPONIBILIDADE_VENDA = DV.ID_DISPONIBILIDADE_VENDA\n"                                     \
  "   AND G.ID_DISPONIBILIDADE_PRODUTO = DP.ID_DISPONIBILIDADE_PRODUTO\n"                                  \
  "   AND P.SEQUENCIAL_PRODUTO = DP.SEQUENCIAL_PRODUTO\n"                                                  \
  "   " JUNCAO_GRUPO "\n"                                                                                  \
  "   AND DV.CODIGO_EMPRESA = :CODIGO_EMPRESA AND TRUNC(DV.DATA) = TRUNC(:DATA)\n"                         \
  "   AND " FILTRO_GRUPO "\n"                                                                              \
  "   AND NVL(G.QUANTIDADE_INICIAL, 0) > 0\n"                                                              \
  " ORDER BY P.DESCRICAO"

constexpr const char* kSqlPorRegiao = KORVA_SQL_SALDO(
    "LPAD(R.SEQUENCIAL_REGIAO_VENDA, 3, '0') || ' - ' || R.DESCRICAO REGIAO_VENDA",
    "korva_VEN.DISPONIBILIDADE_REGIAO G, korva_fin.regiao_venda R", "AND R.SEQUENCIAL_REGIAO_VENDA = G.SEQUENCIAL_REGIAO_VENDA",
    "G.SEQUENCIAL_REGIAO_VENDA = :REGIAO_VENDA");
constexpr const char* kSqlPorEquipe = KORVA_SQL_SALDO(
    "E.CODIGO_EQUIPE_VENDA || ' - ' || E.DESCRICAO EQUIPE_VENDA", "korva_VEN.DISPONIBILIDADE_EQUIPE_VENDA G, korva_ven.equipe_venda E",
    "AND E.ID_EQUIPE_VENDA = G.ID_EQUIPE_VENDA", "E.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA");

#undef KORVA_SQL_SALDO

TGridColumn* Coluna(TComponent& owner, TGridView* view, const char* campo, const char* titulo,
                    const char* formato = "") {
  auto* coluna = owner.Add<TGridColumn>(std::string("col") + campo, view);
  coluna->FieldName = campo;
  coluna->Caption = titulo;
  coluna->Properties.DisplayFormat = formato;
  coluna->Editing = false;
  return coluna;
}

}  // namespace

KORVA_REGISTER_FORM_ON(TF_DigitacaoPedidoConsultaSaldo, TF_DigitacaoPedido);

TF_DigitacaoPedidoConsultaSaldo::TF_DigitacaoPedidoConsultaSaldo(TComponent* owner, TF_DigitacaoPedido& lista)
    : TF_Single_Form5(owner), lista_(lista) {
  Caption = "Consulta Saldo Estoque";
  SetName("F_DigitacaoPedidoConsultaSaldo");
  Q_ConsultaEstoqueR.Name = "Q_ConsultaEstoqueR";
  Q_ConsultaEstoqueR.SQL.SetText(kSqlPorRegiao);
  Q_ConsultaEstoqueE.Name = "Q_ConsultaEstoqueE";
  Q_ConsultaEstoqueE.SQL.SetText(kSqlPorEquipe);

  SpeedButton1 = Add<TSpeedButton>("SpeedButton1", Panel_ToolBar);
  SpeedButton1->Caption = "&Imprime";
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };

  cxGridConsultaEstoque = Add<TGridView>("cxGridConsultaEstoque");
  cxGridConsultaEstoque->SetDataSource(&DS_ConsultaEstoque);
  Coluna(*this, cxGridConsultaEstoque, "DESCRICAO_PRODUTO", "Produto");
  Coluna(*this, cxGridConsultaEstoque, "ESTOQUE", "Alocado", ",0.000");
  Coluna(*this, cxGridConsultaEstoque, "VENDIDOS", "Vendido", ",0.000");
  Coluna(*this, cxGridConsultaEstoque, "DISPONIVEL", "Saldo para Venda", ",0.000");

  MontaRelatorio(RB_RelatorioR, Q_ConsultaEstoqueR, "Região de Venda:", "REGIAO_VENDA");
  MontaRelatorio(RB_RelatorioE, Q_ConsultaEstoqueE, "Equipe de Venda:", "EQUIPE_VENDA");
}

void TF_DigitacaoPedidoConsultaSaldo::MontaRelatorio(print::Report& r, data::Query& consulta, const char* titulo,
                                                    const char* campo) {
  r.DocumentName = "Saldo Estoque";
  r.DataSet = &consulta;
  print::ReportBand& cabecalho = r.HeaderBand;
  cabecalho.Height = 34;
  print::ReportElement& logo = cabecalho.AddImage("imgLogotipo", 0, 0, 30, 18);
  // The company's logo is read once, when the first page header prints.
  cabecalho.BeforePrint = [&logo, carregado = false](print::ReportBand&) mutable {
    if (carregado) return;
    carregado = true;
    if (auto imagem = LogotipoEmpresa()) logo.ImageData = *imagem;
  };
  cabecalho.AddLabel("lblTitulo", "Saldo Estoque", 60, 0, 80, 8).Font.bold = true;
  cabecalho.AddLabel("lblGrupo", titulo, 0, 20, 32, 5);
  cabecalho.AddField("txtGrupo", campo, 32, 20, 110, 5);
  cabecalho.AddLabel("lblData", "Data:", 145, 20, 12, 5);
  cabecalho.AddField("txtData", "DATA", 157, 20, 30, 5).DisplayFormat = "dd/mm/yyyy";
  cabecalho.AddLabel("colProduto", "Produto", 0, 28, 100, 5).Font.bold = true;
  cabecalho.AddLabel("colAlocado", "Alocado", 100, 28, 28, 5).Alignment = print::Alignment::Right;
  cabecalho.AddLabel("colVendido", "Vendido", 130, 28, 28, 5).Alignment = print::Alignment::Right;
  cabecalho.AddLabel("colSaldo", "Saldo para Venda", 160, 28, 30, 5).Alignment = print::Alignment::Right;

  print::ReportBand& detalhe = r.DetailBand;
  detalhe.Height = 5;
  print::ReportElement& fundo = detalhe.AddShape("shpFundo", 0, 0, 190, 5);
  fundo.Filled = true;
  fundo.FillGray = 0xDB / 255.0;  // #DBDBDB
  fundo.LineWidthPt = 0;
  // Rows alternate between the grey and white, starting grey on every print.
  r.TitleBand.BeforePrint = [this](print::ReportBand&) { linhaEscura_ = false; };
  detalhe.BeforePrint = [this, &fundo](print::ReportBand&) {
    linhaEscura_ = !linhaEscura_;
    fundo.Visible = linhaEscura_;
  };
  detalhe.AddField("txtProduto", "DESCRICAO_PRODUTO", 0, 0, 100, 5);
  auto numero = [&detalhe](const char* nome, const char* campoNumero, double left) {
    print::ReportElement& e = detalhe.AddField(nome, campoNumero, left, 0, 28, 5);
    e.DisplayFormat = ",0.000";
    e.Alignment = print::Alignment::Right;
  };
  numero("txtAlocado", "ESTOQUE", 100);
  numero("txtVendido", "VENDIDOS", 130);
  numero("txtSaldo", "DISPONIVEL", 160);

  print::ReportBand& rodape = r.FooterBand;
  rodape.Height = 6;
  rodape.AddSystemVariable("varEmissao", print::SystemVariableKind::DateTime, 0, 0, 60, 5).Caption = "Emissão: ";
  rodape.AddLabel("lblUsuario", "Usuário:", 62, 0, 16, 5);
  rodape.AddField("txtUsuario", "USUARIO", 78, 0, 40, 5);
  rodape.AddLabel("lblProduto", "Korva", 120, 0, 40, 5);
  rodape.AddSystemVariable("varPagina", print::SystemVariableKind::PageNumber, 165, 0, 25, 5).Caption = "Pag.: ";
}

void TF_DigitacaoPedidoConsultaSaldo::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  const double empresa = lista_.cabecalho.EmpresaSelecionada();
  const Variant filtro = BuscaValor("korva_VEN.PARAMETROS", "FILTRO_DIGITACAO_PEDIDO", "CODIGO_EMPRESA", "",
                                    Variant(empresa));
  vFiltro_digitacao_pedido = filtro.IsNull() ? std::string() : filtro.AsString();
  const TDateTime data = lista_.Data->Date();
  if (vFiltro_digitacao_pedido == "R") {
    Q_ConsultaEstoqueR.Close();
    Q_ConsultaEstoqueR.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    Q_ConsultaEstoqueR.ParamByName("DATA").SetAsDateTime(data);
    Q_ConsultaEstoqueR.ParamByName("REGIAO_VENDA").SetAsInteger(lista_.RegVenda());
    Q_ConsultaEstoqueR.Open();
    DS_ConsultaEstoque.SetDataSet(&Q_ConsultaEstoqueR);
  } else if (vFiltro_digitacao_pedido == "E") {
    Q_ConsultaEstoqueE.Close();
    Q_ConsultaEstoqueE.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    Q_ConsultaEstoqueE.ParamByName("DATA").SetAsDateTime(data);
    Q_ConsultaEstoqueE.ParamByName("CODIGO_EQUIPE_VENDA").SetAsString(Trim(lista_.EqpVenda()));
    Q_ConsultaEstoqueE.Open();
    DS_ConsultaEstoque.SetDataSet(&Q_ConsultaEstoqueE);
  }
  // A company organised neither by region nor by team has nothing to show or print.
  SpeedButton1->Enabled = vFiltro_digitacao_pedido == "R" || vFiltro_digitacao_pedido == "E";
}

void TF_DigitacaoPedidoConsultaSaldo::SpeedButton1Click(TObject* /*Sender*/) {
  if (vFiltro_digitacao_pedido == "R") print::PreviewReport(RB_RelatorioR);
  else if (vFiltro_digitacao_pedido == "E") print::PreviewReport(RB_RelatorioE);
}

}  // namespace korva::sales
