// The first-generation XML import screen: construction, the context of the received-XML import
// screen that owns it, binding and loading the document (header, supplier, transport, titles,
// related documents), the entry category, the titles grid, the purchase orders and the DANFE.
#include "purchasing/xml_import/f_nota_entrada_de_para.h"

#include <vector>

#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "frame/utils/number_utils.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "purchasing/inbound/f_dados_xml_novo.h"
#include "purchasing/xml_import/de_para_v3_queries.h"
#include "purchasing/xml_import/relatorio_divergencia_xml.h"
#include "purchasing/xml_import/xml_valores.h"

namespace korva::purchasing {

TF_Nota_Entrada_DE_PARA_Produtos* F_Nota_Entrada_DE_PARA_Produtos = nullptr;
bool ParametroCteGravadoV1 = false;

namespace {

// The items of the orders listed in korva.clausula_in set 0 (year/number).
constexpr const char* kSqlItensCompra = R"(SELECT O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA "Ordem Compra",
       I.CODIGO_MATERIAL, M.NOME "Descrição", I.QUANTIDADE, I.CODIGO_UNIDADE_MEDIDA, I.VALOR_UNITARIO, I.VALOR_TOTAL
  FROM KORVA_MAT.ORDEM_COMPRA O, KORVA_MAT.ITEM_COMPRA I, KORVA_MAT.V_MATERIAL M
 WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
   AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA
   AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (SELECT C.CARACTER FROM KORVA.CLAUSULA_IN C
                                                              WHERE C.CHAVE = 0)
 ORDER BY 1, 2)";

// The company's electronic note of an access key.
constexpr const char* kSqlBuscaNfeV1 = R"(SELECT N.ID_NOTA_FISCAL, N.TIPO_DOCUMENTO, N.SEQUENCIAL_NOTA, N.ESPECIE, N.SERIE,
       N.NUMERO_DOCUMENTO, N.DATA_EMISSAO
  FROM KORVA_NFE.NOTA_FISCAL N
 WHERE N.CHAVE_ACESSO = :CHAVE_ACESSO
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The CT-e parameter of a line, with its material's name and direct application.
constexpr const char* kSqlParametrosCte = R"(SELECT P.*, REPLACE(M.NOME, 'Ç', 'C') DESCRICAO_MATERIAL, M.APLICACAO_DIRETA
  FROM KORVA_MAT.PARAMETRO_IMPORT_XML_CTE P, KORVA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL(+) = P.CODIGO_MATERIAL
   AND P.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
   AND P.MATERIAL_DESCRICAO_DE = UPPER(:MATERIAL_DESCRICAO_DE))";

// The grid columns the later layouts add, which this screen does not show.
constexpr const char* kColunasOcultas[] = {"ProdutoValorLiquido", "QuantidadeCompra", "UnidadeEstoque",
                                           "AgruparMaterial", "AliquotaIcms", "AliquotaIPI",
                                           "AliquotaPis", "AliquotaCofins"};

// Closing first makes the data set start again: a query runs with its present parameters, and the
// memory lists are reopened before they are filled.
void Reabre(data::DataSet& dataSet) {
  dataSet.Close();
  dataSet.Open();
}

// The CNPJ of a party element, or its CPF when the CNPJ is empty.
std::string CnpjOuCpf(const ElementoXml& parte) {
  const std::string cnpj = parte.Texto("CNPJ");
  return cnpj.empty() ? parte.Texto("CPF") : cnpj;
}

// The date that is `dias` days after a "dd/mm/yyyy" text; Null when the text is no date.
Variant DiasApos(const std::string& ddmmyyyy, int dias) {
  // A text that is no date passes through as a null value, so the title simply has no due date.
  // Otherwise whole days are added: 5 days after the 10th is the 15th.
  const Variant data = DataDeTexto(ddmmyyyy);
  return data.IsNullOrEmpty() ? data : Variant::FromDate(data.AsDateTime() + dias);
}

// The field must equal the column alias of the statement to the letter, blanks and accents
// included, as in "Ordem Compra".
TGridColumn* Coluna(TComponent& form, TGridView* grid, const std::string& field, const std::string& caption,
                    const std::string& formato = "") {
  TGridColumn* column = form.Add<TGridColumn>(grid->Name() + field, grid);
  column->FieldName = field;
  column->Caption = caption;
  column->Editing = false;
  column->Properties.DisplayFormat = formato;
  return column;
}

}  // namespace

KORVA_REGISTER_FORM(TF_Nota_Entrada_DE_PARA_Produtos);

// The base constructor builds the complete screen and the body then reduces and rewires it. An
// owner of another class leaves dadosXml_ null; construction still succeeds, and DadosXml raises
// the error at the first use.
TF_Nota_Entrada_DE_PARA_Produtos::TF_Nota_Entrada_DE_PARA_Produtos(TComponent* owner)
    : TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(owner), dadosXml_(dynamic_cast<TF_Dados_XML_Novo*>(owner)) {
  Caption = "Importação de XML";
  TGridView* grid = cxGridDBBandedTableView1;
  // Hides columns by field name; each name in the list must belong to a column of the grid,
  // because the result is used without a test.
  for (const char* campo : kColunasOcultas) grid->ColumnByFieldName(campo)->Visible = false;
  grid->ColumnByFieldName("ProdutoValor")->Caption = "Valor";
  grid->ColumnByFieldName("QuantidadeConvertida")->Caption = "Quantidade";
  // The label is looked up by name and may be absent, hence the test before the cast.
  if (TComponent* nota = FindComponent("lblAgruparMaterial")) static_cast<TControl*>(nota)->Visible = false;
  // No cost distribution is kept on this screen: the save takes it from the purchase orders.
  GBDistribuicao->Visible = false;

  pgcItens = Add<TPageControl>("pgcItens");
  tsItensNota = Add<TTabSheet>("tsItensNota", pgcItens);
  tsItensNota->Caption = "Itens Nota";
  tsItensCompra = Add<TTabSheet>("tsItensCompra", pgcItens);
  tsItensCompra->Caption = "Itens Compra";
  // The item grid is moved from its former parent to the first tab, so that the invoice items and
  // the purchase order items share the same area.
  grid->SetParent(tsItensNota);
  ConstroiItensCompra();

  Q_BuscaNfe.SQL.SetText(kSqlBuscaNfeV1);
  Q_parametros_cte.Name = "Q_parametros_cte";
  Q_parametros_cte.SQL.SetText(kSqlParametrosCte);
  LigaEventosV1();
}

TF_Nota_Entrada_DE_PARA_Produtos::~TF_Nota_Entrada_DE_PARA_Produtos() {
  if (F_Nota_Entrada_DE_PARA_Produtos == this) F_Nota_Entrada_DE_PARA_Produtos = nullptr;
}

// Only prepares the query and its grid. The query is opened in atualizaItensCompra, once the
// orders it filters by have been written.
void TF_Nota_Entrada_DE_PARA_Produtos::ConstroiItensCompra() {
  qryItensCompra.Name = "qryItensCompra";
  qryItensCompra.SQL.SetText(kSqlItensCompra);
  DS_ItensCompra.SetDataSet(&qryItensCompra);
  grdItensCompra = Add<TGridView>("grdItensCompra", tsItensCompra);
  grdItensCompra->SetDataSource(&DS_ItensCompra);
  grdItensCompra->Editable = false;
  Coluna(*this, grdItensCompra, "Ordem Compra", "Ordem Compra");
  Coluna(*this, grdItensCompra, "CODIGO_MATERIAL", "Código Material");
  Coluna(*this, grdItensCompra, "Descrição", "Descrição");
  Coluna(*this, grdItensCompra, "QUANTIDADE", "Qtde Compra", ",0.00");
  Coluna(*this, grdItensCompra, "CODIGO_UNIDADE_MEDIDA", "Unidade");
  Coluna(*this, grdItensCompra, "VALOR_UNITARIO", "Valor Unitário", "###,###,##0.00");
  Coluna(*this, grdItensCompra, "VALOR_TOTAL", "Valor Total", "###,###,##0.00");
}

// Runs in the constructor body, after the base classes are built, so that the assignments here
// replace any handler those classes have linked. An event set to nullptr switches the base
// behaviour off for this screen.
void TF_Nota_Entrada_DE_PARA_Produtos::LigaEventosV1() {
  edt_CategoriaEntrada->OnExit = [this](TObject* sender) { edt_CategoriaEntradaExit(sender); };
  edt_CategoriaEntrada->OnChange = nullptr;
  edt_Data->OnChange = nullptr;
  b_Pesquisa->OnClick = [this](TObject* sender) { b_PesquisaClick(sender); };
  btnPreview->OnClick = [this](TObject* sender) { btnPreviewClick(sender); };
  B_OrdemCompra->OnClick = [this](TObject* sender) { B_OrdemCompraClick(sender); };
  B_LimpaOC->OnClick = [this](TObject* sender) { B_LimpaOCClick(sender); };

  data::MemoryDataSet& linhas = RxMemoryData;
  // Choosing a material drives the rest of the line. B_OrdemCompraClick calls the same method by
  // hand when the list of orders grows.
  linhas.FieldByName("ProdutoPara").OnChange = [this](data::Field&) { RxMemoryDataProdutoParaChange(); };
  linhas.FieldByName("FatorConversao").OnChange = [this](data::Field& f) { RxMemoryDataFatorConversaoChange(f); };
  linhas.FieldByName("CfopPara").OnValidate = [this](data::Field& f) { RxMemoryDataCfopParaValidate(f); };
  linhas.FieldByName("IcmsPara").OnValidate = [this](data::Field& f) { RxMemoryDataIcmsParaValidate(f); };
  linhas.FieldByName("IpiPara").OnValidate = [this](data::Field& f) { RxMemoryDataIpiParaValidate(f); };
  linhas.FieldByName("CofinsPara").OnValidate = [this](data::Field& f) { RxMemoryDataCofinsParaValidate(f); };
  // The IPI code is checked again as it changes; no rate is locked or unlocked by a situation.
  linhas.FieldByName("IpiPara").OnChange = [this](data::Field& f) { RxMemoryDataIpiParaValidate(f); };
  linhas.FieldByName("IcmsPara").OnChange = nullptr;
  linhas.FieldByName("CofinsPara").OnChange = nullptr;
  linhas.AfterScroll = nullptr;
  RxMTitulos.FieldByName("Fornecedor").OnChange = [this](data::Field& f) { RxMTitulosFornecedorChange(f); };
  // The save keeps the cost shares it draws from the purchase orders in the distribution data
  // set, which no user edits here: the checks of typed shares do not apply to them.
  RxMDistribuicaoCusto.BeforePost = nullptr;
  RxMDistribuicaoCusto.FieldByName("CodigoContaContabil").OnChange = nullptr;
  RxMDistribuicaoCusto.FieldByName("CodigoObjetoCusto").OnChange = nullptr;

  TGridView* grid = cxGridDBBandedTableView1;
  grid->ColumnByFieldName("ProdutoPara")->Properties.OnButtonClick = [this](TObject* s, int i) {
    cxGrid1DBBandedTableView1Column2PropertiesButtonClick(s, i);
  };
  grid->ColumnByFieldName("ProdutoPara")->Properties.OnValidate = nullptr;
  // This column opens its own search, separate from that of the material column above.
  grid->ColumnByFieldName("UnidadeMaterial")->Properties.OnButtonClick = [this](TObject* s, int i) {
    cxGrid1DBBandedTableView1UnidadeMaterialPropertiesButtonClick(s, i);
  };
}

// The owner is reached only through this method in the code that follows, so a screen created
// without the received-XML form fails with a clear message and not on a null pointer.
TF_Dados_XML_Novo& TF_Nota_Entrada_DE_PARA_Produtos::DadosXml() const {
  if (dadosXml_ == nullptr) throw Exception("Tela de importação de XML recebido não disponível para a importação.");
  return *dadosXml_;
}

// Does not return: Abort raises the silent exception that ends the current event. Callers depend
// on this and go on after the call as if the check had passed.
void TF_Nota_Entrada_DE_PARA_Produtos::Recusa(const std::string& texto, const std::string& titulo, TWinControl* foco) {
  MessageBox(texto, titulo, MB_OK | MB_ICONINFORMATION);
  if (foco != nullptr && foco->CanFocus()) foco->SetFocus();
  Abort();
}

void TF_Nota_Entrada_DE_PARA_Produtos::FormCreate(TObject* Sender) {
  // Calls the distant ancestor directly, so the creation steps of the import screens in between
  // are not run.
  TF_DetailGrid5::FormCreate(Sender);
  // Stays false while the screen is being loaded; FormShow sets it as one of its last steps.
  Confere = false;
}

// Binds the document and takes the two parties from it. It has to run before FormShow, which reads
// DocXML or DocXMLCTe and looks up the issuer.
void TF_Nota_Entrada_DE_PARA_Produtos::ExecutaWS() {
  TF_Dados_XML_Novo& dados = DadosXml();
  XMLDocument1->SetActive(true);
  // Only index 0 means NF-e; any other index, also that of no selection, is treated as CT-e.
  // FormShow makes the same test, so the selection must not change between the two.
  if (dados.RGPTIPO->ItemIndex() != 0) {
    nEspecie = "CTE";
    DocXMLCTe = VinculaDocumento(*XMLDocument1, "cteProc", "CTe", kNamespaceCTe);
    const ElementoXml infCte = DocXMLCTe.Filho("infCte");
    CNPJDestinatario = CnpjOuCpf(infCte.Filho("dest"));
    CNPJEmitente = infCte.Texto("emit/CNPJ");
  } else {
    nEspecie = "NFE";
    DocXML = VinculaDocumento(*XMLDocument1, "nfeProc", "NFe", kNamespaceNFe);
    const ElementoXml infNFe = DocXML.Filho("infNFe");
    CNPJDestinatario = CnpjOuCpf(infNFe.Filho("dest"));
    CNPJEmitente = infNFe.Texto("emit/CNPJ");
  }
  // The recipient is handed back to the owner screen, which keeps its own copy.
  dados.CNPJDestinatario = CNPJDestinatario;
}

// Loads the document in a fixed order: company and document kind first, then the header, the
// issuer, the transport and the titles. The issuer must come before the titles, because the titles
// of a CT-e are searched by supplier code.
void TF_Nota_Entrada_DE_PARA_Produtos::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  TF_Dados_XML_Novo& dados = DadosXml();
  // A missing company becomes 0, which is then used as the filter of the material parameters.
  CodigoEmpresa = dados.codEmpresa.IsNullOrEmpty() ? 0 : dados.codEmpresa.AsDouble();
  // Restarted for each showing, so that the title numbers begin at 1 again.
  contadorTitulos_ = 1;
  edt_CategoriaEntrada->SetText("");

  // 2. The document kind and the panels that depend on it.
  const bool cte = dados.RGPTIPO->ItemIndex() != 0;
  // This mixed-case text is what the reading methods compare with; nEspecie holds its own
  // upper-case form, and the two are not interchangeable.
  EspecieImportacao = cte ? "CTe" : "NFe";
  pgcItens->Height = cte ? 135 : 347;
  // Adding and removing titles by hand is offered for a CT-e only; LeTitulosV1 may still disable
  // the two buttons.
  pnlBotoesTitulo->Visible = cte;

  // 3.
  q_CategoriaEntrada.Close();
  Reabre(RxMemoryData);
  // The query is closed before its parameter changes, so that the next Open reads the parameters
  // of this company.
  Q_ParametrosMateriais.Close();
  Q_ParametrosMateriais.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  Q_ParametrosMateriais.Open();
  pgcItens->SetActivePage(tsItensNota);

  // 4. and 5.
  LeDocumentoV1();
  // Purchase orders and the DANFE preview exist only for an NF-e, and the related documents only
  // for a CT-e, so the two groups are never shown together.
  for (TControl* controle :
       std::initializer_list<TControl*>{Label2, Memo_OrdemCompra, B_OrdemCompra, B_LimpaOC, btnPreview})
    controle->Visible = !cte;
  gbOrdemCompra->Visible = !cte;
  tsItensCompra->TabVisible = !cte;
  grpDocReferenciados->Visible = cte;

  // 6. The issuer: its entity, and its supplier code when it is a supplier.
  if (!BuscaEntidade()) {
    MessageBox("Entidade não cadastrada", "Importação XML", MB_OK | MB_ICONINFORMATION);
    // Stops the loading here, before transport and titles are read for an issuer that is not
    // registered.
    Abort();
  }

  // 7.
  if (DataEmissao != "//") {
    edt_DataEmi->SetText(DataEmissao);
    edt_DataEmi->Enabled = false;
  } else {
    edt_DataEmi->Enabled = true;
  }
  L_NotaEntrada->Caption = NumeroNota;
  L_Valor->Caption = ValorTotal;

  // 8. to 10.
  LeTransporte();
  LeTitulosV1();
  if (cte) LeDocumentosRelacionadosV1();

  // 11.
  cxGridDBBandedTableView1->ColumnByFieldName("ProdutoPara")->SetSortOrder(soAscending);
  // The data set's index follows the same field as the grid's sort, so that walking through the
  // lines in code meets them in the order shown.
  RxMemoryData.SetIndexFieldNames("ProdutoPara");
  Confere = true;
  // The issue date accepts the focus only when the document brought none; otherwise the edit is
  // disabled and the entry date is tried.
  if (edt_DataEmi->CanFocus())
    edt_DataEmi->SetFocus();
  else if (edt_Data->CanFocus())
    edt_Data->SetFocus();
}

// Copies the header into text fields as the document writes the amounts; conversion to numbers is
// left to the code that uses them. Both branches fill the same fields, so later steps need not
// know the document kind.
void TF_Nota_Entrada_DE_PARA_Produtos::LeDocumentoV1() {
  if (EspecieImportacao == "NFe") {
    const ElementoXml infNFe = DocXML.Filho("infNFe");
    const ElementoXml total = infNFe.Caminho("total/ICMSTot");
    ChaveAcessoNFe = infNFe.Atributo("Id");
    DataEmissao = DataXml(infNFe.Texto("ide/dhEmi"));
    NumeroNota = infNFe.Texto("ide/nNF");
    Serie = infNFe.Texto("ide/serie");
    Especie = infNFe.Texto("ide/mod");
    DespesasAcessorias = total.Texto("vOutro");
    ValorTotal = total.Texto("vNF");
    Descontos = total.Texto("vDesc");
    TotalProdutos = total.Texto("vProd");
    GValorIPI = total.Texto("vIPI");
    ValorFrete = total.Texto("vFrete");
    SubstituicaoICMS = total.Texto("vST");
    return;
  }
  const ElementoXml infCte = DocXMLCTe.Filho("infCte");
  const std::string id = infCte.Atributo("Id");
  // The Id of a CT-e is the letters "CTe" and the 44-digit access key, 47 characters in all, so
  // the first three are cut off. An Id of another length is kept whole.
  ChaveAcessoNFe = id.size() == 47 ? id.substr(3) : id;
  DataEmissao = DataXml(infCte.Texto("ide/dhEmi"));
  NumeroNota = infCte.Texto("ide/nCT");
  Serie = infCte.Texto("ide/serie");
  // 57 is the fiscal model of the CT-e, set as a constant; for an NF-e the model is read from the
  // document.
  Especie = "57";
  ValorTotal = infCte.Texto("vPrest/vTPrest");
  valorServico = ValorTotal;
  // These totals are not taken from a CT-e. They are set to "0", so that no values of a document
  // read earlier remain.
  DespesasAcessorias = Descontos = TotalProdutos = GValorIPI = ValorFrete = SubstituicaoICMS = "0";
}

// An NF-e yields one title for each duplicate. A CT-e yields the instalments of the carrier's rule
// when automatic titles are on, and otherwise a single title from the invoice in its charge group.
void TF_Nota_Entrada_DE_PARA_Produtos::LeTitulosV1() {
  Reabre(RxMTitulos);
  // Each title added takes the next number from the counter, so the numbers have no gaps even when
  // an instalment is skipped.
  const auto adiciona = [&](const Variant& valor, const std::string& numero, const Variant& vencimento, int aprovado) {
    AdicionaTitulo(valor, numero, vencimento, aprovado, contadorTitulos_++, NomeRemetente);
  };
  if (EspecieImportacao == "NFe") {
    // The first duplicate of the charge and every element after it.
    const ElementoXml primeira = DocXML.Caminho("infNFe/cobr/dup");
    const std::string espaco = NamespaceDe(primeira.No());
    // Without a charge group the first node is null and the loop does not run, so the document
    // gets no titles.
    for (pugi::xml_node no = primeira.No(); no; no = no.next_sibling()) {
      // Skips the text and comment nodes that may lie between the elements.
      if (no.type() != pugi::node_element) continue;
      const ElementoXml dup(no, espaco);
      adiciona(NumeroXml(dup.Texto("vDup")), dup.Texto("nDup"), DataDeTexto(DataXml(dup.Texto("dVenc"))), 0);
    }
    return;
  }
  Q_VerificaTransportadora.Close();
  Q_VerificaTransportadora.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(codigo_fornecedor);
  // With no category chosen yet, 0 is bound in its place. The supplier code must already have been
  // set by the issuer lookup.
  Q_VerificaTransportadora.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")
      .SetAsFloat(SeqCategoriaEntrada.IsNullOrEmpty() ? 0 : SeqCategoriaEntrada.AsDouble());
  Q_VerificaTransportadora.Open();
  sbInserirTitulo->Enabled = true;
  sbExcluirTitulo->Enabled = true;
  // Only the first row of the rule is consulted for the automatic flag; the loop below then reads
  // all the rows.
  const bool automatico =
      !Q_VerificaTransportadora.IsEmpty() && Q_VerificaTransportadora.FieldByName("GERA_TITULO_FRETE_AUTO").AsInteger() == 1;
  if (!automatico) {
    const ElementoXml fatura = DocXMLCTe.Caminho("infCte/infCTeNorm/cobr/fat");
    // The single title falls due on the issue date and carries the number of the CT-e. Without an
    // invoice in the charge group no title is added.
    if (fatura.Existe()) adiciona(NumeroXml(fatura.Texto("vOrig")), NumeroNota, DataDeTexto(DataEmissao), 0);
    return;
  }
  // Automatic instalments are not to be changed by hand, so both buttons, enabled just above, are
  // switched off again.
  sbInserirTitulo->Enabled = false;
  sbExcluirTitulo->Enabled = false;
  const double total = ValorTotalDocumento(ValorTotal);
  double soma = 0;
  for (Q_VerificaTransportadora.First(); !Q_VerificaTransportadora.Eof(); Q_VerificaTransportadora.Next()) {
    const bool criterioS = Q_VerificaTransportadora.FieldByName("CRITERIO_APROVACAO_PARCELAS").AsString() == "S";
    const int numero = Q_VerificaTransportadora.FieldByName("NUMERO").AsInteger();
    const int ultima = Q_VerificaTransportadora.FieldByName("ULTIMA_PARCELA").AsInteger();
    double parcela = 0;
    // Under criterion S the last instalment takes what is left, so that rounding does not change
    // the total. With 100.00 in three parts of 33.33 percent the values are 33.33, 33.33 and
    // 100.00 - 66.66 = 33.34. This needs the last instalment to be read last. Without the
    // criterion each part is its own percentage.
    if (!criterioS || numero != ultima) {
      parcela = ArredondaDuasCasas(Q_VerificaTransportadora.FieldByName("PERCENTUAL").AsFloat() * total / 100);
      soma += parcela;
    } else {
      parcela = ArredondaDuasCasas(total - soma);
    }
    // A part of zero or less makes no title and uses up no number.
    if (parcela <= 0) continue;
    // The due date is counted from the issue date. The last argument is 1 only for the first of
    // several instalments under criterion S: of three, the first gets 1 and the others 0, and a
    // lone instalment gets 0.
    adiciona(Variant(parcela), NumeroNota,
             DiasApos(DataEmissao, Q_VerificaTransportadora.FieldByName("DIAS_VENCIMENTO").AsInteger()),
             criterioS && numero == 1 && ultima > 1 ? 1 : 0);
  }
}

// Called for a CT-e only, since DocXMLCTe is bound only then. The list is reopened first, and then
// receives the paper notes followed by the electronic ones.
void TF_Nota_Entrada_DE_PARA_Produtos::LeDocumentosRelacionadosV1() {
  Reabre(RxMemoryDocRelacionados);
  const ElementoXml infCte = DocXMLCTe.Filho("infCte");
  const ElementoXml remetente = infCte.Filho("rem");
  // The paper notes of the sender, or of the normal CT-e's part when the sender lists none.
  std::vector<ElementoXml> notas = remetente.Filhos("infNF");
  if (notas.empty()) notas = infCte.Filho("infCTeNorm").Filhos("infNF");
  for (const ElementoXml& nota : notas) AdicionaNotaPapel(nota);
  for (const ElementoXml& eletronica : remetente.Filhos("infNFe")) AdicionaNotaEletronica(eletronica.Texto("chave"));
}

void TF_Nota_Entrada_DE_PARA_Produtos::b_PesquisaClick(TObject* Sender) {
  // Acts only when the search button itself is the sender; a call on behalf of another control
  // does nothing.
  if (Sender != b_Pesquisa) return;
  const Variant escolha = F_PesquisaGlobal5->Open(kSqlPesquisaCategoria, 1, 2, 3, pgWordSearch);
  if (escolha.IsNullOrEmpty()) return;
  edt_CategoriaEntrada->SetText(escolha.AsString());
  // Writing the text does not fire the exit event, so the category is checked by a direct call.
  edt_CategoriaEntradaExit(edt_CategoriaEntrada);
}

// Shows the description of whatever was typed, accepts the category if none has been accepted so
// far, and then generates the titles.
void TF_Nota_Entrada_DE_PARA_Produtos::edt_CategoriaEntradaExit(TObject* /*Sender*/) {
  const std::string texto = Trim(edt_CategoriaEntrada->Text());
  lblCategoria->Caption = BuscaValor("korva_mat.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA",
                                     "", texto.empty() ? Variant::Null() : Variant(texto))
                              .AsString();
  const int categoria = static_cast<int>(TextoParaNumero(texto, 0));
  if (categoria <= 0) return;
  // A value of 0 means that no category has been accepted. The block runs until one is found, and
  // the mapping of the lines is then searched for that category.
  if (old_Categoria == 0) {
    q_CategoriaEntrada.Close();
    q_CategoriaEntrada.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(categoria);
    q_CategoriaEntrada.Open();
    // Recusa aborts here, so the two assignments below are not reached and the next exit from the
    // edit tries again.
    if (q_CategoriaEntrada.IsEmpty())
      Recusa("Categoria de entrada não cadastrada", ".:: Informação ::.", edt_CategoriaEntrada);
    SeqCategoriaEntrada = Variant(categoria);
    old_Categoria = categoria;
    buscaDeParaCategoria();
  }
  // Runs at each exit with a positive number, also when the category was accepted earlier.
  geraTitulosAutomaticos();
}

void TF_Nota_Entrada_DE_PARA_Produtos::geraTitulosAutomaticos() { GeraTitulosAutomaticos(false); }

void TF_Nota_Entrada_DE_PARA_Produtos::RxMTitulosFornecedorChange(data::Field& Sender) {
  if (Trim(Sender.AsString()).empty()) return;
  data::Query fornecedor;
  fornecedor.SQL.SetText("SELECT RAZAO_SOCIAL FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
  fornecedor.ParamByName("CODIGO_FORNECEDOR").SetValue(Sender.AsVariant());
  fornecedor.Open();
  // An unknown supplier aborts the change, so the name of a supplier that does not exist is not
  // written.
  if (fornecedor.IsEmpty()) Recusa("Fornecedor não existe!", "Títulos");
  // The handler usually runs while the row is being edited; Edit is called only when the data set
  // is merely browsing, because the name could not be assigned in that state.
  if (RxMTitulos.State() == data::dsBrowse) RxMTitulos.Edit();
  RxMTitulos.FieldByName("RazaoSocial").SetAsString(fornecedor.FieldByName("RAZAO_SOCIAL").AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos::B_OrdemCompraClick(TObject* /*Sender*/) {
  // The memo keeps each order as year/number, the form every statement compares it in.
  const Variant ordem = PesquisaOrdemCompra(1);
  // A cancelled search leaves the memo and the list of purchase items untouched.
  if (ordem.IsNull()) return;
  Memo_OrdemCompra->Lines.Add(ordem.AsString());
  // The current line is worked out again with the new order in the memo, provided it has a
  // material; the other lines are not visited here.
  if (!RxMemoryData.IsEmpty() && !Trim(RxMemoryData.FieldByName("ProdutoPara").AsString()).empty())
    RxMemoryDataProdutoParaChange();
  atualizaItensCompra();
}

void TF_Nota_Entrada_DE_PARA_Produtos::B_LimpaOCClick(TObject* /*Sender*/) {
  Memo_OrdemCompra->Lines.Clear();
  atualizaItensCompra();
}

// Rewrites set 0 from the memo and runs the query again. A memo line such as 2024/15 is compared
// with the order's year, a slash and its number, so both sides must keep that form. An empty memo
// leaves the set empty and the list without rows.
void TF_Nota_Entrada_DE_PARA_Produtos::atualizaItensCompra() {
  // Emptied first, so that orders removed from the memo do not stay in the filter.
  LimpaClausulaIn(0);
  for (int i = 0; i < Memo_OrdemCompra->Lines.Count(); ++i) {
    const std::string linha = Trim(Memo_OrdemCompra->Lines[i]);
    if (!linha.empty()) InsereClausulaIn(0, Variant(linha));
  }
  // The query reads the set only when it opens, so it must be reopened after the last insert.
  qryItensCompra.Close();
  qryItensCompra.Open();
}

void TF_Nota_Entrada_DE_PARA_Produtos::btnPreviewClick(TObject* Sender) {
  // The access key is the one the received-XML import screen holds.
  nChaveAcesso = Trim(DadosXml().edt_ChaveAcesso->Text());
  // The inherited preview runs after nChaveAcesso has been filled, and the version of the V3
  // screen is named explicitly.
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnPreviewClick(Sender);
}

// Prints the divergence report for this screen and its company; no record is created here.
void TF_Nota_Entrada_DE_PARA_Produtos::B_NovoClick(TObject* /*Sender*/) {
  TRelatorioDivergenciaXml(ColunaUsuarioDivergencia::Ultima).Imprime(*this, CodigoEmpresa);
}

}  // namespace korva::purchasing
