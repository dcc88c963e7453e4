// The XML import screen: binding the supplier's NF-e or CT-e (ExecutaWS) and loading it into the
// header, the supplier, the transport data, the titles and the related documents
// (CarregaDadosNotaFiscal).
#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "purchasing/xml_import/de_para_v3_queries.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"
#include "purchasing/xml_import/xml_valores.h"

namespace korva::purchasing {

namespace {

// Codes outside 0 to 4 give an empty text, while 0 gives "Nulo". BuscaEntidade turns a blank or
// non-numeric code into 0, so such a supplier shows "Nulo" and not an empty description.
std::string DescricaoNatureza(int natureza) {
  switch (natureza) {
    case 0: return "Nulo";
    case 1: return "Distribuidor";
    case 2: return "Fabricante";
    case 3: return "Operador Logístico";
    case 4: return "Importador";
    default: return "";
  }
}

std::string DescricaoEnquadramento(int enquadramento) {
  switch (enquadramento) {
    case 0: return "Nulo";
    case 1: return "Consumidor";
    case 2: return "Simples Nacional";
    default: return "";
  }
}

// The CNPJ of a party element, or its CPF when the CNPJ is empty.
std::string CnpjOuCpf(const ElementoXml& parte) {
  const std::string cnpj = parte.Texto("CNPJ");
  return cnpj.empty() ? parte.Texto("CPF") : cnpj;
}

void Reabre(data::DataSet& dataSet) {
  dataSet.Close();
  dataSet.Open();
}

}  // namespace

// Binds the active XML to DocXML or DocXMLCTe, the roots that the Le... methods read their fields
// from. The test is an exact match on "NFE", so every other species text is bound as a CT-e.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(const std::string& sEspecie) {
  XMLDocument1->SetActive(true);
  if (sEspecie == "NFE") {
    DocXML = VinculaDocumento(*XMLDocument1, "nfeProc", "NFe", kNamespaceNFe);
    const ElementoXml infNFe = DocXML.Filho("infNFe");
    CNPJDestinatario = CnpjOuCpf(infNFe.Filho("dest"));
    CNPJEmitente = CnpjOuCpf(infNFe.Filho("emit"));
  } else {
    DocXMLCTe = VinculaDocumento(*XMLDocument1, "cteProc", "CTe", kNamespaceCTe);
    const ElementoXml infCte = DocXMLCTe.Filho("infCte");
    CNPJDestinatario = CnpjOuCpf(infCte.Filho("dest"));
    // The CT-e issuer is read by CNPJ alone, with no fallback to a CPF as the recipient has.
    CNPJEmitente = infCte.Texto("emit/CNPJ");
  }
}

// Loads the screen in a fixed order: document fields, supplier, transport, advances, titles,
// related documents. Each stage uses members filled by the ones before it, such as CNPJEmitente
// for the supplier and ValorTotal for the titles, so the calls cannot be freely reordered.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDadosNotaFiscal() {
  Reabre(Q_FormatoST);
  contadorTitulos_ = 1;
  edt_CategoriaEntrada->SetText("");
  DataEmissao.clear();
  edt_DataEmi->SetText("");

  // The incoming "NFE" becomes "NFe" here. LeTransporte compares against this mixed-case spelling,
  // so it has to be set before that call.
  EspecieImportacao = nEspecie == "NFE" ? "NFe" : "CTe";
  const bool nfe = EspecieImportacao == "NFe";
  cxGridDBBandedTableView1->Height = nfe ? 262 : 210;
  pnlBotoesTitulo->Visible = !nfe;

  q_CategoriaEntrada.Close();
  for (data::MemoryDataSet* dataSet :
       {&RxMemoryData, &RxMDistribuicaoCusto, &RxMemoryOrdemCompra, &RxMemoryBO, &RxMemoryOcAnimais})
    Reabre(*dataSet);
  atualizaMemoOrdemCompra();
  Q_ParametrosMateriais.Close();
  Q_ParametrosMateriais.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  Q_ParametrosMateriais.Open();

  if (nfe)
    LeDocumentoNFe();
  else
    LeDocumentoCTe();
  btnPreview->Visible = nfe;
  grpDocReferenciados->Visible = !nfe;

  // Throws when the supplier is not registered. The load then stops with the document fields
  // already filled, but without transport data, titles or related documents, and Confere is not
  // set here.
  LocalizaEntidade();

  // A date of exactly "//" counts as missing: the field is left blank and enabled for typing. Any
  // other text is shown and locked.
  if (DataEmissao != "//") {
    edt_DataEmi->SetText(DataEmissao);
    edt_DataEmi->Enabled = false;
  } else {
    edt_DataEmi->Enabled = true;
    edt_DataEmi->SetText("");
  }
  // The recipient's state comes from the company's own record, looked up by CodigoEmpresa, and not
  // from the recipient in the XML.
  UfDestinatario = BuscaValor("korva_fis.empresa", "UF", "CODIGO_EMPRESA", "", Variant(CodigoEmpresa)).AsString();
  L_NotaEntrada->Caption = NumeroNota;
  L_Valor->Caption = ValorTotal;

  LeTransporte();

  // Reopened ahead of OfereceAdiantamentos, which appends the accepted advance to this dataset.
  Reabre(RxMTitulos);
  Reabre(RxMemoryDocRelacionados);
  LimpaClausulaIn(1);

  Q_Titulo_Adiantamento.Close();
  Q_Titulo_Adiantamento.ParamByName("CGC_FORNECEDOR").SetAsString(CNPJEmitente);
  Q_Titulo_Adiantamento.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  Q_Titulo_Adiantamento.Open();
  // Has to be set before OfereceAdiantamentos, which uses it as the ceiling for the advance and
  // passes it on to the selection step.
  nValotTotalNF = ValorTotalDocumento(ValorTotal);

  OfereceAdiantamentos();
  const double totalAdiantamento = TotalAdiantamentos();
  // The document's own titles are made only when the advances do not cover it. With a total of
  // 1000, advances of 1000 skip this step, while advances of 400 enter it and 400 is passed on. A
  // total of 0 enters it whatever the advances add up to.
  if (nValotTotalNF == 0 || nValotTotalNF > totalAdiantamento) {
    if (nfe)
      TitulosNFe(totalAdiantamento);
    else
      TitulosCTe(totalAdiantamento);
  }
  if (!nfe) DocumentosRelacionados();

  cxGridDBBandedTableView1->ColumnByFieldName("ProdutoPara")->SetSortOrder(soAscending);
  Confere = true;
  AtualizaPreenchimento();
  HabilitaDesabilitaColunasImpostoAuto(vImpostoEntradaAutomatico);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LeTransporte() {
  if (EspecieImportacao == "NFe") {
    const ElementoXml transp = DocXML.Caminho("infNFe/transp");
    const std::vector<ElementoXml> volumes = transp.Filhos("vol");
    // With several vol groups only the last one supplies the weights and the species: groups of 10
    // and 20 give "20", not a sum. With no group, an empty element is read in its place.
    const ElementoXml ultimo = volumes.empty() ? ElementoXml() : volumes.back();
    PesoBruto = ultimo.Texto("pesoB");
    EspVol = ultimo.Texto("esp");
    PesoLiquido = ultimo.Texto("pesoL");
    PlacaTransporte = transp.Texto("veicTransp/placa");
    UFTransportadora = transp.Texto("transporta/UF");
  } else {
    // For a CT-e these are the text "0", the volume species included, while the plate and the
    // state are left empty.
    PesoBruto = EspVol = PesoLiquido = "0";
    PlacaTransporte.clear();
    UFTransportadora.clear();
  }
}

// The amounts are kept as the text found in the XML. CarregaDadosNotaFiscal later gets a number
// from ValorTotal through ValorTotalDocumento.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LeDocumentoNFe() {
  const ElementoXml infNFe = DocXML.Filho("infNFe");
  const ElementoXml total = infNFe.Caminho("total/ICMSTot");
  CNPJEmitente = CnpjOuCpf(infNFe.Filho("emit"));
  CNPJDestinatario = CnpjOuCpf(infNFe.Filho("dest"));
  ChaveAcessoNFe = infNFe.Atributo("Id");
  DataEmissao = DataXml(infNFe.Texto("ide/dhEmi"));
  NumeroNota = infNFe.Texto("ide/nNF");
  Serie = infNFe.Texto("ide/serie");
  Especie = infNFe.Texto("ide/mod");
  ValorTotal = total.Texto("vNF");
  TotalProdutos = total.Texto("vProd");
  Descontos = total.Texto("vDesc");
  DespesasAcessorias = total.Texto("vOutro");
  ValorIPINota = total.Texto("vIPI");
  ValorFrete = total.Texto("vFrete");
  SubstituicaoICMS = total.Texto("vST");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LeDocumentoCTe() {
  const ElementoXml infCte = DocXMLCTe.Filho("infCte");
  CNPJEmitente = infCte.Texto("emit/CNPJ");
  CNPJDestinatario = CnpjOuCpf(infCte.Filho("dest"));
  const std::string id = infCte.Atributo("Id");
  // An Id of 47 characters is a three-letter prefix plus the 44-digit access key, so the first
  // three are dropped. An Id of any other length is kept whole.
  ChaveAcessoNFe = id.size() == 47 ? id.substr(3) : id;
  DataEmissao = DataXml(infCte.Texto("ide/dhEmi"));
  NumeroNota = infCte.Texto("ide/nCT");
  Serie = infCte.Texto("ide/serie");
  // Model 57 is the CT-e; it is fixed here and not read from the document.
  Especie = "57";
  ValorTotal = infCte.Texto("vPrest/vTPrest");
  valorServico = ValorTotal;
  TotalProdutos = Descontos = DespesasAcessorias = ValorIPINota = ValorIPI = ValorFrete = SubstituicaoICMS = "0";
  cMunicipioOrigem = infCte.Texto("ide/cMunIni");
  cMunicipioDestino = infCte.Texto("ide/cMunFim");
  UFIni = infCte.Texto("ide/UFIni");
  UFFim = infCte.Texto("ide/UFFim");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LocalizaEntidade() {
  if (!BuscaEntidade()) throw Exception("Entidade não cadastrada");
}

// Searches by supplier code when one is already set, otherwise by the issuer's CNPJ or CPF. A hit
// stores the code in codigo_fornecedor, so a later call searches by code until that member is 0
// again.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BuscaEntidade() {
  Q_Entidade.Close();
  if (codigo_fornecedor != 0) {
    Q_Entidade.SQL.SetText(std::string(kSqlEntidade) + "\n" + kSqlEntidadePorFornecedor);
    Q_Entidade.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(codigo_fornecedor);
  } else {
    Q_Entidade.SQL.SetText(std::string(kSqlEntidade) + "\n" + kSqlEntidadePorCnpj);
    Q_Entidade.ParamByName("CPF_CNPJ").SetAsString(CNPJEmitente);
  }
  Q_Entidade.Open();
  // Leaves before any supplier member or label is changed, so a failed search keeps the previous
  // values.
  if (Q_Entidade.IsEmpty()) return false;
  // If the search returns several rows, the first one is used.
  Q_Entidade.First();
  codFornec = Q_Entidade.FieldByName("CODIGO_FORNECEDOR").AsFloat();
  IdEntidade = Q_Entidade.FieldByName("ID_ENTIDADE").AsFloat();
  codigo_fornecedor = codFornec;
  codFornecNf = codFornec;
  UF = Q_Entidade.FieldByName("UF").AsString();
  NomeRemetente = Q_Entidade.FieldByName("NOME").AsString();
  L_Remetente->Caption = NomeRemetente;
  NaturezaEstabelecimento = StrToIntDef(Trim(Q_Entidade.FieldByName("NATUREZA_ESTABELECIMENTO").AsString()), 0);
  NaturezaEstabelecimentoDescricao = DescricaoNatureza(NaturezaEstabelecimento);
  EnquadramentoCliente = Q_Entidade.FieldByName("ENQUADRAMENTO_CLIENTE").AsInteger();
  EnquadramentoClienteDescricao = DescricaoEnquadramento(EnquadramentoCliente);
  EnquadramentoFornecedor = Q_Entidade.FieldByName("ENQUADRAMENTO_FORNECEDOR").AsInteger();
  EnquadramentoFornecedorDescricao = DescricaoEnquadramento(EnquadramentoFornecedor);
  return true;
}

// No open advance does nothing, exactly one is offered and appended here, and two or more are
// handed to the selection step. It needs nValotTotalNF and the supplier members already filled.
// Answering no leaves RxMTitulos untouched.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::OfereceAdiantamentos() {
  const int titulos = Q_Titulo_Adiantamento.RecordCount();
  if (titulos == 1) {
    if (MessageDlg("Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse "
                   "título na Nota Entrada?",
                   mtConfirmation, mbYesNo) != mrYes)
      return;
    Q_Titulo_Adiantamento.First();
    const double aberto = Q_Titulo_Adiantamento.FieldByName("VALOR_ABERTO").AsFloat();
    const Variant sequencial = Q_Titulo_Adiantamento.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsVariant();
    RxMTitulos.Append();
    // The title never takes more than the document's total: an open advance of 1500 against a
    // total of 1000 enters as 1000, and one of 300 enters as 300.
    RxMTitulos.FieldByName("Valor").SetAsFloat(aberto > nValotTotalNF ? nValotTotalNF : aberto);
    RxMTitulos.FieldByName("NumeroDuplicata").SetAsString(Q_Titulo_Adiantamento.FieldByName("NUMERO_TITULO").AsString());
    RxMTitulos.FieldByName("DataVencimento").SetValue(Q_Titulo_Adiantamento.FieldByName("DATA_VENCIMENTO").AsVariant());
    RxMTitulos.FieldByName("Fornecedor").SetAsFloat(codFornec);
    RxMTitulos.FieldByName("RazaoSocial").SetAsString(NomeRemetente);
    RxMTitulos.FieldByName("Sequencial").SetValue(sequencial);
    RxMTitulos.FieldByName("SequencialTitulo").SetValue(sequencial);
    RxMTitulos.FieldByName("Aprovado").SetAsInteger(Q_Titulo_Adiantamento.FieldByName("SITUACAO_APROVACAO").AsInteger());
    RxMTitulos.FieldByName("Adiantamento").SetAsInteger(1);
    RxMTitulos.Post();
  } else if (titulos >= 2) {
    if (MessageDlg("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos para "
                   "adicionar na Nota Entrada?",
                   mtConfirmation, mbYesNo) != mrYes)
      return;
    // The selection is a pluggable step that may be unset. The exception also ends the load in
    // CarregaDadosNotaFiscal, before the document's titles are made.
    if (!etapas.selecionaAdiantamentos) throw Exception("Seleção de títulos de adiantamento não disponível.");
    etapas.selecionaAdiantamentos(nValotTotalNF);
  }
}

// Lists the NF-e keys the CT-e carries and, for a complementary CT-e, the key of the CT-e it
// complements.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::DocumentosRelacionados() {
  Reabre(RxMemoryDocRelacionados);
  const ElementoXml infCte = DocXMLCTe.Filho("infCte");
  for (const ElementoXml& nota : infCte.Caminho("infCTeNorm/infDoc").Filhos("infNFe"))
    AdicionaDocumentoRelacionado(nota.Texto("chave"), "NFe");
  const ElementoXml complementado = infCte.Caminho("infCteComp/chCTe");
  // Without the Existe test, a CT-e that complements nothing would still get a row.
  if (complementado.Existe()) AdicionaDocumentoRelacionado(complementado.Texto(), "CTe");
}

// Adds one row per key in either case: filled from the registered entry invoice if the company has
// one with that key, otherwise from what the key itself tells. The parameter especie is used only
// in the second case; a registered invoice brings its own.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AdicionaDocumentoRelacionado(const std::string& chave,
                                                                           const std::string& especie) {
  Q_BuscaNotaEntrada.Close();
  Q_BuscaNotaEntrada.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  Q_BuscaNotaEntrada.ParamByName("CHAVE_ACESSO_NFE").SetAsString(chave);
  Q_BuscaNotaEntrada.Open();
  RxMemoryDocRelacionados.Append();
  RxMemoryDocRelacionados.FieldByName("chaveacesso").SetAsString(chave);
  if (!Q_BuscaNotaEntrada.IsEmpty()) {
    const data::Field& emissao = Q_BuscaNotaEntrada.FieldByName("DATA_EMISSAO");
    // A null issue date becomes an empty text, so no made-up date is shown.
    RxMemoryDocRelacionados.FieldByName("DataEmissao")
        .SetAsString(emissao.IsNull() ? "" : FormatDateTime("dd/mm/yyyy", emissao.AsDateTime()));
    RxMemoryDocRelacionados.FieldByName("serie").SetAsString(Q_BuscaNotaEntrada.FieldByName("SERIE").AsString());
    RxMemoryDocRelacionados.FieldByName("Nota").SetValue(Q_BuscaNotaEntrada.FieldByName("DOCUMENTO").AsVariant());
    RxMemoryDocRelacionados.FieldByName("Mod").SetAsString(
        Q_BuscaNotaEntrada.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString());
    RxMemoryDocRelacionados.FieldByName("Valor").SetAsString(Q_BuscaNotaEntrada.FieldByName("VALOR_TOTAL").AsString());
    RxMemoryDocRelacionados.FieldByName("especie").SetAsString(Q_BuscaNotaEntrada.FieldByName("ESPECIE").AsString());
    RxMemoryDocRelacionados.FieldByName("sequencial_nota_enbtrada")
        .SetValue(Q_BuscaNotaEntrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsVariant());
    RxMemoryDocRelacionados.FieldByName("NotaEntradaNaoEncontrada").SetAsInteger(0);
  } else {
    // The key's standard layout: model at 21-22, series at 23-25, number at 26-34.
    RxMemoryDocRelacionados.FieldByName("NotaEntradaNaoEncontrada").SetAsInteger(1);
    // Copy counts from 1. If positions 21 to 34 hold 55001000001234, the model is "55", the series
    // "001" with its zeros kept as text, and the number 000001234 is stored as 1234. The key gives
    // no amount or full issue date, so Valor and DataEmissao stay unset.
    RxMemoryDocRelacionados.FieldByName("serie").SetAsString(Copy(chave, 23, 3));
    double numero = 0;
    // When the nine characters are not a number, Nota is left unset and the row is still posted.
    if (TryStrToFloat(Copy(chave, 26, 9), numero)) RxMemoryDocRelacionados.FieldByName("Nota").SetAsFloat(numero);
    RxMemoryDocRelacionados.FieldByName("Mod").SetAsString(Copy(chave, 21, 2));
    RxMemoryDocRelacionados.FieldByName("especie").SetAsString(especie);
    RxMemoryDocRelacionados.FieldByName("sequencial_nota_enbtrada").SetAsFloat(0);
  }
  RxMemoryDocRelacionados.Post();
}

}  // namespace korva::purchasing
