// The issued-notes detail: construction and the data sets.
#include "notes/detalhe/f_notas_fiscais_detalhe.h"

#include "notes/detalhe/notas_fiscais_detalhe_queries.h"
#include "notes/notas_fiscais/f_notas_fiscais.h"

namespace korva::notes {

TF_NotasFiscaisDetalhe* F_NotasFiscaisDetalhe = nullptr;

namespace {

TDBEdit* Campo(TF_NotasFiscaisDetalhe& form, TWinControl* parent, const std::string& name, data::DataSource* source,
               const std::string& field) {
  TDBEdit* edit = form.Add<TDBEdit>(name, parent);
  edit->SetDataSource(source);
  edit->SetDataField(field);
  edit->TabStop = true;
  edit->Color = clWindow;
  return edit;
}

TDBText* Texto(TF_NotasFiscaisDetalhe& form, TWinControl* parent, const std::string& name, data::DataSource* source,
               const std::string& field) {
  TDBText* text = form.Add<TDBText>(name, parent);
  text->SetDataSource(source);
  text->SetDataField(field);
  return text;
}

TTabSheet* Aba(TF_NotasFiscaisDetalhe& form, TPageControl* pages, const std::string& name, const std::string& caption) {
  TTabSheet* sheet = form.Add<TTabSheet>(name, pages);
  sheet->Caption = caption;
  return sheet;
}

TDBGrid* Grade(TF_NotasFiscaisDetalhe& form, TWinControl* parent, const std::string& name, data::DataSource* source) {
  TDBGrid* grid = form.Add<TDBGrid>(name, parent);
  grid->SetDataSource(source);
  grid->ReadOnly = true;
  return grid;
}

TSpeedButton* Botao(TF_NotasFiscaisDetalhe& form, TWinControl* parent, const std::string& name,
                    const std::string& caption) {
  TSpeedButton* button = form.Add<TSpeedButton>(name, parent);
  button->Caption = caption;
  return button;
}

// A data set of the note written through its own update statement as its rows are posted.
void ListaDaNota(data::Query& query, data::DataSource& source, data::UpdateSql& update, const char* name,
                 const char* sql, const char* modifica) {
  query.Name = name;
  query.SQL.SetText(sql);
  query.SetCachedUpdates(true);
  update.ModifySQL.SetText(modifica);
  query.SetUpdateObject(&update);
  source.SetDataSet(&query);
}

void Consulta(data::Query& query, const char* name, const char* sql) {
  query.Name = name;
  query.SQL.SetText(sql);
}

}  // namespace

TF_NotasFiscaisDetalhe::TF_NotasFiscaisDetalhe(TComponent* owner, TF_NotasFiscais& lista)
    : TF_DetailGrid5(owner), lista_(lista) {
  Caption = "Detalhes Nota Fiscal";
  construirConsultas();
  construirCabecalho();
  construirPaginas();
  FirstTabField = DBEditEmpresa;
}

TF_NotasFiscaisDetalhe::~TF_NotasFiscaisDetalhe() {
  if (F_NotasFiscaisDetalhe == this) F_NotasFiscaisDetalhe = nullptr;
}

void TF_NotasFiscaisDetalhe::construirConsultas() {
  Consulta(Q_Parametros, "Q_Parametros", kSqlDetalheParametros);
  ListaDaNota(Q_Item_Saida, DS_Item_Saida, Upd_Item_Saida, "Q_Item_Saida", kSqlItemSaida, kUpdItemSaida);
  ListaDaNota(Q_Item_Servico, DS_Item_Servico, Upd_Item_Servico, "Q_Item_Servico", kSqlItemServico, kUpdItemServico);
  ListaDaNota(Q_Item_Devolucao, DS_Item_Devolucao, Upd_Item_Devolucao, "Q_Item_Devolucao", kSqlItemDevolucao,
              kUpdItemDevolucao);
  ListaDaNota(Q_Item_Gado, DS_Item_Gado, Upd_Item_Gado, "Q_Item_Gado", kSqlItemGado, kUpdItemGado);
  ListaDaNota(Q_Desconto_Nota, DS_Desconto_Nota, Upd_Desconto_Nota, "Q_Desconto_Nota", kSqlDescontoNota,
              kUpdDescontoNota);
  ListaDaNota(Q_Tributacao_Saida, DS_Tributacao_Saida, updtTributacao_Saida, "Q_Tributacao_Saida",
              kSqlTributacaoSaida, kUpdTributacaoModifica);
  updtTributacao_Saida.InsertSQL.SetText(kUpdTributacaoInsere);
  updtTributacao_Saida.DeleteSQL.SetText(kUpdTributacaoExclui);
  Consulta(Q_Totais, "Q_Totais", kSqlTotais);
  DS_Totais.SetDataSet(&Q_Totais);
  Q_Totais.AfterOpen = [this](data::DataSet&) {
    for (const char* campo : {"TOTAL_PRODUTOS", "TOTAL_NOTA", "TOTAL_DESCONTOS"})
      Q_Totais.FieldByName(campo).DisplayFormat = ",0.00";
  };
  Consulta(Q_ModalidadeFrete, "Q_ModalidadeFrete", kSqlModalidadeFrete);
  DS_ModalidadeFrete.SetDataSet(&Q_ModalidadeFrete);
  Consulta(Q_NotaSaidaDocumentos, "Q_NotaSaidaDocumentos", kSqlNotaSaidaDocumentos);
  DS_NotaSaidaDocumentos.SetDataSet(&Q_NotaSaidaDocumentos);
  Consulta(Q_UF, "Q_UF", kSqlUF);
  Consulta(QValidarUNMedida, "QValidarUNMedida", kSqlValidarUNMedida);
  SP_CalculoIcms.Name = "SP_CalculoIcms";
  SP_CalculoIcms.StoredProcName = "korva_mat.pkg_nota_entrada.calculoicms";
  // The procedure's arguments, in its order.
  for (const char* entrada : {"P_DESCONTOS", "P_VALOR_MERCADORIA", "P_TOTAL_PRODUTOS", "P_DESPESAS_ACESSORIAS_NOTA",
                              "P_VALOR_FRETE", "P_VALOR_IPI", "P_TIPO_TRIBUTACAO_ICMS", "P_ATUALIZA_BASE",
                              "P_ATUALIZA_VALOR_IMPOSTO"})
    SP_CalculoIcms.CreateParam(data::ftFloat, entrada, data::ptInput);
  for (const char* retorno : {"P_ALIQUOTA_ICMS", "P_REDUCAO_ICMS", "P_BASE_CALCULO_ICMS", "P_VALOR_DESCONTO",
                              "P_DESPESAS_ACESSORIAS_ITEM", "P_VALOR_ICMS_NFE"})
    SP_CalculoIcms.CreateParam(data::ftFloat, retorno, data::ptInputOutput);
  SP_CalculoIcms.CreateParam(data::ftFloat, "P_TRANSFERENCIA_ICMS", data::ptInput);
}

void TF_NotasFiscaisDetalhe::construirCabecalho() {
  data::DataSource* nota = &lista_.DS_MainTable;
  Panel_Cabecalho = Add<TPanel>("Panel_Cabecalho");
  Panel_Cabecalho->Align = alTop;
  DBEditEmpresa = Campo(*this, Panel_Cabecalho, "DBEditEmpresa", nota, "CODIGO_EMPRESA");
  DBTextEmpresa = Texto(*this, Panel_Cabecalho, "DBTextEmpresa", nota, "RAZAO_SOCIAL");
  LabelParceiro = Add<TLabel>("LabelParceiro", Panel_Cabecalho);
  LabelParceiro->Caption = "Cliente";
  DBEditParceiro = Campo(*this, Panel_Cabecalho, "DBEditParceiro", nota, "CODIGO_CLIENTE");
  DBTextParceiro = Texto(*this, Panel_Cabecalho, "DBTextParceiro", nota, "RAZAO_SOCIAL_CLIENTE");
  DBEditChaveAcesso = Campo(*this, Panel_Cabecalho, "DBEditChaveAcesso", nota, "CHAVE_ACESSO_NFE");
  pnlNotaReferenciada = Add<TPanel>("pnlNotaReferenciada", Panel_Cabecalho);
  DBEditEspecieReferenciada =
      Campo(*this, pnlNotaReferenciada, "DBEditEspecieReferenciada", nota, "ESPECIE_REFERENCIADA");
  DBEditIndice = Campo(*this, Panel_Cabecalho, "DBEditIndice", nota, "CODIGO_INDICE");
  pnlPropriedadeRural = Add<TPanel>("pnlPropriedadeRural", Panel_Cabecalho);
  DBEditPropriedadeRural = Campo(*this, pnlPropriedadeRural, "DBEditPropriedadeRural", nota, "ID_PROPRIEDADE_RURAL");
  DBTextPropriedadeRural = Texto(*this, pnlPropriedadeRural, "DBTextPropriedadeRural", nota, "DESCRICAO");
  gbObservacaoLivro = Add<TGroupBox>("gbObservacaoLivro", Panel_Cabecalho);
  gbObservacaoLivro->Caption = "Observação &Livro Fiscal";
  DBMemoObservacaoLivro = Add<TDBMemo>("DBMemoObservacaoLivro", gbObservacaoLivro);
  DBMemoObservacaoLivro->SetDataSource(nota);
  DBMemoObservacaoLivro->SetDataField("OBSERVACAO_MANUAL_LIVRO");
}

void TF_NotasFiscaisDetalhe::construirPaginas() {
  data::DataSource* nota = &lista_.DS_MainTable;
  PageControl1 = Add<TPageControl>("PageControl1");
  PageControl1->Align = alClient;
  TabCorpoNota = Aba(*this, PageControl1, "TabCorpoNota", "Corpo da Nota");

  struct AbaItens {
    TTabSheet*& aba;
    TDBGrid*& grade;
    TSpeedButton*& modifica;
    const char* nomeAba;
    const char* nomeGrade;
    const char* nomeBotao;
    data::DataSource* dados;
  };
  const AbaItens abas[] = {
      {TabItensFaturamento, DBGridItensFaturamento, b_ModificaItemFaturamento, "TabItensFaturamento",
       "DBGridItensFaturamento", "b_ModificaItemFaturamento", &DS_Item_Saida},
      {TabItensAvulsa, DBGridItensAvulsa, b_ModificaItemAvulsa, "TabItensAvulsa", "DBGridItensAvulsa",
       "b_ModificaItemAvulsa", &DS_Item_Servico},
      {TabItensDevolucao, DBGridItensDevolucao, b_ModificaItemDevolucao, "TabItensDevolucao", "DBGridItensDevolucao",
       "b_ModificaItemDevolucao", &DS_Item_Devolucao},
      {TabItensGado, DBGridItensGado, b_ModificaItemGado, "TabItensGado", "DBGridItensGado", "b_ModificaItemGado",
       &DS_Item_Gado},
  };
  for (const AbaItens& a : abas) {
    a.aba = Aba(*this, PageControl1, a.nomeAba, "Itens");
    a.grade = Grade(*this, a.aba, a.nomeGrade, a.dados);
    a.modifica = Botao(*this, a.aba, a.nomeBotao, "&Modifica");
  }

  TabDescontos = Aba(*this, PageControl1, "TabDescontos", "Descontos");
  DBGridDesconto = Grade(*this, TabDescontos, "DBGridDesconto", &DS_Desconto_Nota);
  b_ModificaDesconto = Botao(*this, TabDescontos, "b_ModificaDesconto", "Modi&fica");

  TabTributacao = Aba(*this, PageControl1, "TabTributacao", "Tributação");
  DBGridTributacao = Grade(*this, TabTributacao, "DBGridTributacao", &DS_Tributacao_Saida);
  b_AdicionaTributacao = Botao(*this, TabTributacao, "b_AdicionaTributacao", "A&diciona");
  b_ModificaTributacao = Botao(*this, TabTributacao, "b_ModificaTributacao", "Modifica");
  b_ExcluiTributacao = Botao(*this, TabTributacao, "b_ExcluiTributacao", "E&xclui");

  TabTransporte = Aba(*this, PageControl1, "TabTransporte", "Trans&porte");
  LabelFrete = Add<TLabel>("LabelFrete", TabTransporte);
  LabelFrete->Caption = "Valor Frete";
  DBEditFrete = Campo(*this, TabTransporte, "DBEditFrete", nota, "FRETE");

  TabValores = Aba(*this, PageControl1, "TabValores", "&Valores");
  DBEditValorTotal = Campo(*this, TabValores, "DBEditValorTotal", nota, "VALOR_TOTAL");
  DBEditTotalProdutos = Campo(*this, TabValores, "DBEditTotalProdutos", nota, "TOTAL_PRODUTOS");
  DBTextTotalDescontos = Texto(*this, TabValores, "DBTextTotalDescontos", &DS_Totais, "TOTAL_DESCONTOS");

  TabDocumentos = Aba(*this, PageControl1, "TabDocumentos", "Documentos Referenciados");
  TabDocumentos->TabVisible = false;
  DBGridDocumentos = Grade(*this, TabDocumentos, "DBGridDocumentos", &DS_NotaSaidaDocumentos);
  struct Coluna {
    const char* campo;
    const char* titulo;
  };
  constexpr Coluna colunas[] = {{"MODELO", "Modelo"},     {"TIPO", "Tipo"},         {"ESPECIE", "Espécie"},
                                {"SERIE", "Série"},       {"DOCUMENTO", "Documento"}, {"CATEGORIA", "Categoria"},
                                {"DATA_EMISSAO", "Emissão"}, {"VALOR_TOTAL", "Valor "}};
  for (const Coluna& coluna : colunas) DBGridDocumentos->AddColumn(coluna.campo, coluna.titulo);
}

}  // namespace korva::notes
