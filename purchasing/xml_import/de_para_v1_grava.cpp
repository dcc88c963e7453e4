// The first-generation XML import screen's save: the checks, then, in one transaction of the
// shared connection, the open inbound invoice's header, the learned supplier codes, the items
// grouped by material with the learned conversions and tax-code mappings, the invoice's tax rows,
// the cost shares of direct-application items and the purchase-order links, the payables and the
// related documents. After the commit the XML text is stored on the invoice and, when an item took
// a tax credit, the items' average unit cost is recomputed. A failure inside the transaction
// leaves nothing written and is raised again as it came.
#include <iterator>
#include <string>
#include <vector>

#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "frame/utils/number_utils.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_dados_xml_novo.h"
#include "purchasing/xml_import/admissao_documento.h"
#include "purchasing/xml_import/codigo_fornecedor_aprendido.h"
#include "purchasing/xml_import/de_para_v3_aprendizado.h"
#include "purchasing/xml_import/de_para_v3_distribuicao.h"
#include "purchasing/xml_import/de_para_v3_grava_titulos.h"
#include "purchasing/xml_import/de_para_v3_itens.h"
#include "purchasing/xml_import/de_para_v3_ordens.h"
#include "purchasing/xml_import/f_nota_entrada_de_para.h"
#include "purchasing/xml_import/xml_valores.h"

namespace korva::purchasing {

namespace {

constexpr const char* kInformacao = ".:: Informação ::.";

constexpr const char* kSqlInsereNotaEntrada = R"(BEGIN
  INSERT INTO KORVA_MAT.NOTA_ENTRADA
    (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE,
     DATA_EMISSAO, DATA_ENTRADA, DATA_LIVRO, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS,
     VALOR_SERVICO, VALOR_IPI, FRETE, PESO_BRUTO, PESO_LIQUIDO, SUBSTITUICAO_ICMS, SENHA,
     SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO, TIPO_FRETE, ESPECIE_VOLUMES, UF, PLACA_VEICULO, UF_PLACA,
     CHAVE_ACESSO_NFE, ID_MODELO_DOCUMENTO_EFD, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO, CONFERIDA, SITUACAO,
     ORIGEM, CODIGO_INDICE, IMPORTADA, SEQUENCIAL_CONDICAO_PAGAMENTO, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,
     ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI, ISENTOS_IPI, OUTRAS_IPI, VALOR_TRANSFERIDO, COMPLEMENTO,
     IMPRESSAO_BASE_ICMS, NECESSITA_AJUSTE_MANUAL, ACERTO_PESSOA_JURIDICA, VALOR_IMPOSTO_IMPORTACAO)
  VALUES
    (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :NOTA_ENTRADA, :SERIE, :ESPECIE,
     :DATA_EMISSAO, :DATA_ENTRADA, :DATA_LIVRO, :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS, :TOTAL_PRODUTOS,
     :VALOR_SERVICO, :VALOR_IPI, :FRETE, :PESO_BRUTO, :PESO_LIQUIDO, :SUBSTITUICAO_ICMS, :SENHA,
     :SEQUENCIAL_CATEGORIA_ENTRADA, :USUARIO, :TIPO_FRETE, :ESPECIE_VOLUMES, :UF, :PLACA_VEICULO, :UF_PLACA,
     :CHAVE_ACESSO_NFE, :ID_MODELO_DOCUMENTO_EFD, :CODIGO_TIPO_LIGACAO, :CODIGO_GRUPO_TENSAO, 'N', 'A',
     'M', 1, 1, NULL, 0, 0, 0,
     0, 0, 0, 0, 0, 0, 0, 0,
     0, 0, 0, 0);
END;)";

constexpr const char* kSqlModeloDocumento = R"(SELECT M.ID_MODELO_DOCUMENTO_EFD, M.CODIGO
  FROM KORVA_FIS.MODELO_DOCUMENTO_EFD M
 WHERE M.CODIGO = :CODIGO)";

// The supplier's code for an own material, the supplier being the one of the emitter's CNPJ.
constexpr const char* kSqlBuscaMaterialFornecedor = R"(SELECT MF.CODIGO_MATERIAL_FORNECEDOR, MF.SEQUENCIAL_MATERIAL_FORNECEDOR
  FROM KORVA_MAT.MATERIAL_FORNECEDOR MF, KORVA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL
   AND MF.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND MF.CODIGO_FORNECEDOR = (SELECT F.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F WHERE F.CGC = :CGC))";

constexpr const char* kSqlAlteraMatFornec = R"(UPDATE KORVA_MAT.MATERIAL_FORNECEDOR
   SET CODIGO_MATERIAL_FORNECEDOR = KORVA.SO_NUMERO(:CODIGO_MATERIAL_FORNECEDOR)
 WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = :SEQUENCIAL_MATERIAL_FORNECEDOR)";

constexpr const char* kSqlInsereMatFornec = R"(INSERT INTO KORVA_MAT.MATERIAL_FORNECEDOR
  (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA,
   CODIGO_MATERIAL_FORNECEDOR)
VALUES
  (KORVA_MAT.SQ_MATERIAL_FORNECEDOR.NEXTVAL, :CODIGO_FORNECEDOR, :CODIGO_MATERIAL, :DESCRICAO,
   (SELECT M.CODIGO_UNIDADE_MEDIDA FROM KORVA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL),
   KORVA.SO_NUMERO(:CODIGO_MATERIAL_FORNECEDOR)))";

constexpr const char* kMensagemQuantidade =
    "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade esteja "
    "preenchida! Por Favor Verifique os itens!";

constexpr const char* kFornecedorInativo =
    "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";

// The figures of an item summed over the grid rows of its material.
constexpr const char* kSomados[] = {"ProdutoValor",      "ProdutoQtde",      "QuantidadeConvertida", "BaseCalculoIcmsST",
                                    "ValorIcmsST",       "BaseCalculoIPI",   "ValorIPI",             "BaseCalculoPIS",
                                    "BaseCalculoCofins", "ValorPIS",         "ValorCofins",          "BaseCalculoIcms",
                                    "ValorIcms",         "DescontoItem",     "ValorFrete",           "DespesasAcessorias"};
// What an item takes from the first grid row of its material.
constexpr const char* kDaPrimeira[] = {"ProdutoPara",   "DescricaoProdutoPara", "CfopPara",        "IcmsPara",
                                       "CofinsPara",    "IpiPara",              "UnidadeMedida",   "UnidadeMaterial",
                                       "FatorConversao", "CodigoAlmoxarifado",  "AplicacaoDireta", "AliquotaIPI",
                                       "AliquotaPis",   "AliquotaCofins",       "AliquotaIcms",    "AliquotaIcmsST",
                                       "ReducaoIcms"};

// A decimal text of the document (point as separator) as a number; 0 when empty.
double NumeroOuZero(const std::string& texto) {
  const Variant numero = NumeroXml(Trim(texto));
  return numero.IsNullOrEmpty() ? 0 : numero.AsDouble();
}

bool Vazio(const data::Field& campo) { return campo.IsNull() || Trim(campo.AsString()).empty(); }

// An amount to the cent, halves to the even cent.
double Centavos(double valor) { return static_cast<double>(Round(valor * 100)) / 100; }

Variant Primeiro(const char* sql, const char* parametro, const Variant& valor) {
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName(parametro).SetValue(valor);
  query.Open();
  return query.IsEmpty() ? Variant::Null() : query.Fields(0).AsVariant();
}

class GravacaoImportacaoV1 {
 public:
  explicit GravacaoImportacaoV1(TF_Nota_Entrada_DE_PARA_Produtos& tela)
      : tela_(tela), grade_(tela.RxMemoryData), itens_(tela.RxMemoryDataAux) {}
  void Executa();
  // The document's access key as the invoice keeps it.
  std::string Chave() const { return StringReplace(tela_.ChaveAcessoNFe, "NFe", "", rfReplaceAll); }

 private:
  int Categoria(const char* coluna) const {
    data::Query& categoria = tela_.q_CategoriaEntrada;
    return categoria.Active() && !categoria.IsEmpty() ? categoria.FieldByName(coluna).AsInteger() : 0;
  }
  bool CTe() const { return EspecieImportacao == "CTe"; }
  double I(const char* campo) const { return itens_.FieldByName(campo).AsFloat(); }
  void PoeI(const char* campo, double valor) { itens_.FieldByName(campo).SetAsFloat(valor); }

  void Verificacoes();
  void VerificaGrade();
  void VerificaTitulos();
  void VerificaRemetente();
  double GravaCabecalho();
  void GravaCodigosFornecedor();
  void Agrupa();
  void ConversoesEMapeamentos();
  void GravaItens(double nota);
  void InsereItem(double nota);
  void GeraTributacao(double nota);
  void VerificaFornecedoresTitulos();
  std::string TextoXml() const;
  void GravaArquivoXML(double nota, const std::string& texto);

  TF_Nota_Entrada_DE_PARA_Produtos& tela_;
  data::MemoryDataSet& grade_;
  data::MemoryDataSet& itens_;
  Variant codigoCliente_;
  bool aplicacaoDireta_ = false;
};

void GravacaoImportacaoV1::Verificacoes() {
  // 1.1
  tela_.geraCustoMedio = false;
  const double categoria = TextoParaNumero(tela_.edt_CategoriaEntrada->Text(), 0);
  if (categoria != 0) tela_.SeqCategoriaEntrada = Variant(static_cast<int>(categoria));
  // 1.2 to 1.5
  const TDateTime hoje = DateOf(Now());
  if (Trim(tela_.edt_Data->Text()).empty())
    tela_.Recusa("Operação não realizada! Data Entrada deve ser informada", kInformacao, tela_.edt_Data);
  if (DateOf(tela_.edt_Data->Date()) > hoje)
    tela_.Recusa("Operação não realizada! Data Entrada não pode ser superior a data atual.", kInformacao,
                 tela_.edt_Data);
  if (Trim(tela_.edt_DataEmi->Text()).empty() || DateOf(tela_.edt_DataEmi->Date()) > hoje)
    tela_.Recusa("Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não "
                 "informada.",
                 kInformacao, tela_.edt_DataEmi);
  if (categoria == 0)
    tela_.Recusa("Operação não realizada! Categoria de Entrada deve ser informada.", kInformacao,
                 tela_.edt_CategoriaEntrada);
  // 1.6 to 1.9
  VerificaGrade();
  VerificaTitulos();
  VerificaRemetente();
  // The XML store is asked before the write lock is taken.
  VerificaChaveNoRepositorio(tela_.CodigoEmpresa, Chave(), tela_.Especie, tela_.DataEmissao);
}

void GravacaoImportacaoV1::VerificaGrade() {
  if (grade_.State() == data::dsEdit || grade_.State() == data::dsInsert) grade_.Post();
  const struct {
    const char* campo;
    const char* mensagem;
    const char* titulo;
  } obrigatorios[] = {
      {"ProdutoPara", "Existe campo Para do produto que deve ser informado.", "informação"},
      {"CfopPara", "Existe campo Para do CFOP que deve ser informado.", "Informação"},
      {"IcmsPara", "Existe campo Para do ICMS que deve ser informado.", "Informação"},
      {"IpiPara", "Existe campo Para do IPI que deve ser informado.", "Informação"},
      {"CofinsPara", "Existe campo Para do Pis/Cofins que deve ser informado.", "Informação"},
  };
  for (const auto& obrigatorio : obrigatorios)
    for (grade_.First(); !grade_.Eof(); grade_.Next())
      if (Vazio(grade_.FieldByName(obrigatorio.campo))) tela_.Recusa(obrigatorio.mensagem, obrigatorio.titulo);
}

void GravacaoImportacaoV1::VerificaTitulos() {
  data::MemoryDataSet& titulos = tela_.RxMTitulos;
  if (!titulos.Active() || titulos.IsEmpty()) return;
  double itens = 0;
  for (grade_.First(); !grade_.Eof(); grade_.Next()) itens += grade_.FieldByName("ProdutoValor").AsFloat();
  double soma = 0;
  for (titulos.First(); !titulos.Eof(); titulos.Next()) soma += titulos.FieldByName("Valor").AsFloat();
  // Compared to the cent: amounts that agree must not be refused for the last binary digit of
  // their sum.
  if (Centavos(itens) != Centavos(soma))
    tela_.Recusa("Valor dos Títulos não confere com os itens da nota.", "Informação");
}

void GravacaoImportacaoV1::VerificaRemetente() {
  const Variant entidade(tela_.IdEntidade);
  if (Categoria("DEVOLUCAO") != 1) {
    const Variant fornecedor = Primeiro(
        "SELECT CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID_ENTIDADE", "ID_ENTIDADE", entidade);
    if (fornecedor.IsNullOrEmpty()) {
      tela_.codFornec = 0;
      tela_.Recusa("Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.", "Informação");
    }
    tela_.codFornec = fornecedor.AsDouble();
    tela_.codigo_fornecedor = tela_.codFornec;
  } else {
    codigoCliente_ = Primeiro("SELECT CODIGO_CLIENTE FROM KORVA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE",
                              "ID_ENTIDADE", entidade);
    if (codigoCliente_.IsNullOrEmpty())
      tela_.Recusa("Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.", "Informação");
  }
  if (EntidadeAtiva(tela_.IdEntidade) == 0) {
    MessageDlg(kFornecedorInativo, mtError, {mbOK});
    Abort();
  }
}

double GravacaoImportacaoV1::GravaCabecalho() {
  // Under the write lock: another clerk may have imported the same document since it was opened.
  VerificaChaveNaoLancada(tela_.CodigoEmpresa, Chave());
  const double nota = ProximoValorSequencia("korva_mat.SQ_NOTA_ENTRADA");
  const bool cte = CTe();
  const bool devolucao = Categoria("DEVOLUCAO") == 1;
  const std::string& especie = tela_.Especie;
  data::Query insere;
  insere.Name = "Q_InsereNotaEntrada";
  insere.SQL.SetText(kSqlInsereNotaEntrada);
  const auto p = [&insere](const char* nome) -> data::Param& { return insere.ParamByName(nome); };
  p("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
  p("CODIGO_FORNECEDOR").SetValue(devolucao ? Variant::Null() : Variant(tela_.codigo_fornecedor));
  p("CODIGO_CLIENTE").SetValue(devolucao ? codigoCliente_ : Variant::Null());
  p("CODIGO_EMPRESA").SetAsFloat(tela_.CodigoEmpresa);
  p("NOTA_ENTRADA").SetAsString(tela_.NumeroNota);
  p("SERIE").SetAsString(tela_.Serie);
  p("ESPECIE").SetAsString(especie == "55" || especie == "NFe"   ? "NFe"
                           : especie == "57" || especie == "CTe" ? "CTe"
                                                                 : "NF");
  p("DATA_EMISSAO").SetAsDateTime(DateOf(tela_.edt_DataEmi->Date()));
  p("DATA_ENTRADA").SetAsDateTime(tela_.edt_Data->Date());
  p("DATA_LIVRO").SetAsDateTime(DateOf(tela_.edt_Data->Date()));
  p("DESPESAS_ACESSORIAS").SetAsFloat(NumeroOuZero(tela_.DespesasAcessorias));
  p("VALOR_TOTAL").SetAsFloat(NumeroOuZero(tela_.ValorTotal));
  p("DESCONTOS").SetAsFloat(NumeroOuZero(tela_.Descontos));
  p("TOTAL_PRODUTOS").SetAsFloat(cte ? 0 : NumeroOuZero(tela_.TotalProdutos));
  p("VALOR_SERVICO").SetAsFloat(cte ? NumeroOuZero(tela_.valorServico) : 0);
  p("VALOR_IPI").SetAsFloat(NumeroOuZero(tela_.GValorIPI));
  p("FRETE").SetAsFloat(NumeroOuZero(tela_.ValorFrete));
  p("PESO_BRUTO").SetAsFloat(NumeroOuZero(tela_.PesoBruto));
  p("PESO_LIQUIDO").SetAsFloat(NumeroOuZero(tela_.PesoLiquido));
  p("SUBSTITUICAO_ICMS").SetAsFloat(NumeroOuZero(tela_.SubstituicaoICMS));
  p("SENHA").SetAsFloat(ProximoValorSequencia("korva_mat.SQ_SENHA_NOTA"));
  p("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(tela_.SeqCategoriaEntrada);
  p("USUARIO").SetAsString(UsuarioAtual());
  p("TIPO_FRETE").SetAsString(cte || tela_.DocXML.Texto("infNFe/transp/modFrete") == "0" ? "C" : "F");
  p("ESPECIE_VOLUMES").SetAsString(tela_.EspVol);
  p("UF").SetAsString(tela_.UF);
  p("PLACA_VEICULO").SetAsString(tela_.PlacaTransporte);
  p("UF_PLACA").SetAsString(tela_.UFTransportadora);
  p("CHAVE_ACESSO_NFE").SetAsString(Chave());

  data::Query modelo;
  modelo.Name = "Q_ModeloDocumento";
  modelo.SQL.SetText(kSqlModeloDocumento);
  modelo.ParamByName("CODIGO").SetAsString(especie);
  modelo.Open();
  p("ID_MODELO_DOCUMENTO_EFD")
      .SetValue(modelo.IsEmpty() ? Variant::Null() : modelo.FieldByName("ID_MODELO_DOCUMENTO_EFD").AsVariant());
  const std::string codigoModelo = modelo.IsEmpty() ? std::string() : modelo.FieldByName("CODIGO").AsString();
  Variant tipoLigacao = Variant::Null(), grupoTensao = Variant::Null();
  data::Query& parametros = tela_.Q_ParametrosMateriais;
  if ((codigoModelo == "06" || codigoModelo == "28" || codigoModelo == "29") && parametros.Active() &&
      !parametros.IsEmpty()) {
    tipoLigacao = parametros.FieldByName("CODIGO_TIPO_LIGACAO").AsVariant();
    grupoTensao = parametros.FieldByName("CODIGO_GRUPO_TENSAO").AsVariant();
  }
  p("CODIGO_TIPO_LIGACAO").SetValue(tipoLigacao);
  p("CODIGO_GRUPO_TENSAO").SetValue(grupoTensao);
  insere.ExecSQL();
  return nota;
}

// The supplier's code of every grid row, CT-e lines without one included, stored as its digits,
// the form the ERP's other screens read the table in; the mapping lookups find it by the
// document's code's digits and still find the rows earlier imports stored as the document wrote
// them. A row whose code is the document's as written is left as it is.
void GravacaoImportacaoV1::GravaCodigosFornecedor() {
  data::Query busca, altera, insere;
  busca.Name = "q_buscaMaterialFornecedor";
  busca.SQL.SetText(kSqlBuscaMaterialFornecedor);
  altera.Name = "Q_AlteraMatFornec";
  altera.SQL.SetText(kSqlAlteraMatFornec);
  insere.Name = "Q_InsereMatFornec";
  insere.SQL.SetText(kSqlInsereMatFornec);
  for (grade_.First(); !grade_.Eof(); grade_.Next()) {
    const std::string produtoDe = grade_.FieldByName("ProdutoDe").AsString();
    const std::string produtoPara = Trim(grade_.FieldByName("ProdutoPara").AsString());
    // A code whose learning already stands for several materials is not learned over.
    if (AprendizadoAmbiguo(Variant::Null(), tela_.CNPJEmitente, produtoDe)) continue;
    // A code of more digits than the column holds is learned by its first ones, the clerk told.
    const std::string aprendido = CodigoAprendido(produtoDe);
    const bool cortado = aprendido != OnlyDigits(produtoDe);
    busca.Close();
    busca.ParamByName("CODIGO_MATERIAL").SetAsString(produtoPara);
    busca.ParamByName("CGC").SetAsString(tela_.CNPJEmitente);
    busca.Open();
    if (!busca.IsEmpty()) {
      const std::string guardado = busca.FieldByName("CODIGO_MATERIAL_FORNECEDOR").AsString();
      if (guardado == produtoDe || (cortado && guardado == aprendido)) continue;
      altera.ParamByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(aprendido);
      altera.ParamByName("SEQUENCIAL_MATERIAL_FORNECEDOR")
          .SetValue(busca.FieldByName("SEQUENCIAL_MATERIAL_FORNECEDOR").AsVariant());
      altera.ExecSQL();
    } else {
      insere.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(tela_.codFornec);
      insere.ParamByName("CODIGO_MATERIAL").SetAsString(produtoPara);
      insere.ParamByName("DESCRICAO").SetAsString(grade_.FieldByName("DescricaoProdutoPara").AsString());
      insere.ParamByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(aprendido);
      insere.ExecSQL();
    }
    if (cortado) tela_.CodigosFornecedorCortados.push_back(produtoDe);
  }
}

void GravacaoImportacaoV1::Agrupa() {
  if (!itens_.Active()) itens_.Open();
  itens_.EmptyDataSet();
  const bool complemento = Categoria("NOTA_COMPLEMENTO") != 0;
  grade_.First();
  while (!grade_.Eof()) {
    const data::Field& convertida = grade_.FieldByName("QuantidadeConvertida");
    if (convertida.IsNull() || (!complemento && convertida.AsFloat() == 0))
      tela_.Recusa(kMensagemQuantidade, "Informação");
    itens_.Append();
    for (const char* campo : kDaPrimeira) itens_.FieldByName(campo).SetValue(grade_.FieldByName(campo).AsVariant());
    const std::string produto = grade_.FieldByName("ProdutoPara").AsString();
    std::vector<double> somas(std::size(kSomados), 0.0);
    for (; !grade_.Eof() && grade_.FieldByName("ProdutoPara").AsString() == produto; grade_.Next())
      for (size_t i = 0; i < std::size(kSomados); ++i) somas[i] += grade_.FieldByName(kSomados[i]).AsFloat();
    for (size_t i = 0; i < std::size(kSomados); ++i) PoeI(kSomados[i], somas[i]);
    PoeI("ProdutoUnitario", I("ProdutoQtde") > 0 ? I("ProdutoValor") / I("ProdutoQtde") : 0);
    itens_.Post();
  }
}

// Every row's document unit gets (or keeps) its conversion for the material with the row's
// factor, and the row teaches its CFOP and tax-situation mappings to the category.
void GravacaoImportacaoV1::ConversoesEMapeamentos() {
  data::Query existe, atualiza, insere;
  AprendizadoImpostos aprendizado;  // the tax mappings of every row, for the whole save
  existe.SQL.SetText(
      "SELECT 1 FROM KORVA_MAT.CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL "
      "AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE_MEDIDA_CONVERSAO");
  atualiza.Name = "Q_AtualizaConversao";
  atualiza.SQL.SetText(
      "UPDATE KORVA_MAT.CONVERSAO_UNIDADE SET FATOR_CONVERSAO = :FATOR_CONVERSAO WHERE CODIGO_MATERIAL = "
      ":CODIGO_MATERIAL AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE_MEDIDA_CONVERSAO");
  insere.Name = "Q_InsereConversao";
  insere.SQL.SetText(
      "INSERT INTO KORVA_MAT.CONVERSAO_UNIDADE (CODIGO_MATERIAL, UNIDADE_MEDIDA_CONVERSAO, FATOR_CONVERSAO, "
      "UNIDADE_DEFAULT) VALUES (:CODIGO_MATERIAL, :UNIDADE_MEDIDA_CONVERSAO, :FATOR_CONVERSAO, 0)");
  for (grade_.First(); !grade_.Eof(); grade_.Next()) {
    const std::string unidade = grade_.FieldByName("UnidadeMedida").AsString();
    if (!unidade.empty()) {
      const std::string material = Trim(grade_.FieldByName("ProdutoPara").AsString());
      existe.Close();
      existe.ParamByName("CODIGO_MATERIAL").SetAsString(material);
      existe.ParamByName("UNIDADE_MEDIDA_CONVERSAO").SetAsString(unidade);
      existe.Open();
      data::Query& escreve = existe.IsEmpty() ? insere : atualiza;
      escreve.ParamByName("CODIGO_MATERIAL").SetAsString(material);
      escreve.ParamByName("UNIDADE_MEDIDA_CONVERSAO").SetAsString(unidade);
      escreve.ParamByName("FATOR_CONVERSAO").SetValue(grade_.FieldByName("FatorConversao").AsVariant());
      escreve.ExecSQL();
    }
    aprendizado.Grava(tela_);
  }
}

void GravacaoImportacaoV1::InsereItem(double nota) {
  const auto texto = [this](const char* campo) { return Trim(itens_.FieldByName(campo).AsString()); };
  const double material = StrToFloatDef(texto("ProdutoPara"), 0);
  const double almoxarifado = I("CodigoAlmoxarifado");

  // 1. to 3. The warehouse must hold the material; the unit must exist.
  data::Query estoque;
  estoque.SQL.SetText(
      "SELECT 1 FROM KORVA_MAT.ESTOQUE WHERE CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO AND CODIGO_MATERIAL = "
      ":CODIGO_MATERIAL");
  estoque.ParamByName("CODIGO_ALMOXARIFADO").SetAsFloat(almoxarifado);
  estoque.ParamByName("CODIGO_MATERIAL").SetAsFloat(material);
  estoque.Open();
  if (estoque.IsEmpty()) {
    MessageDlg("ATENÇÃO: O almoxarifado " + FloatToStr(almoxarifado) + " não está permitido para o material/produto " +
                   FloatToStr(material) +
                   "!\r\nVerifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.",
               mtInformation, {mbOK});
    Abort();
  }
  if (I("AplicacaoDireta") == 1) aplicacaoDireta_ = true;
  const std::string unidade = itens_.FieldByName("UnidadeMaterial").AsString();
  if (Primeiro("SELECT 1 FROM KORVA_MAT.UNIDADE_MEDIDA WHERE CODIGO_UNIDADE_MEDIDA = :CODIGO", "CODIGO",
               Variant(unidade))
          .IsNullOrEmpty())
    tela_.Recusa("Unidade de Medida informada não existe! Por Favor verifique!", "Nota Entrada");

  data::Query insere;
  insere.Name = "Q_InsereItemNota";
  insere.SQL.SetText(SqlInsereItemImportacao(false));
  const auto p = [&insere](const char* nome) -> data::Param& { return insere.ParamByName(nome); };
  p("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(ProximoValorSequencia("korva_mat.SQ_ITEM_ENTRADA"));
  p("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
  p("CODIGO_MATERIAL").SetAsString(texto("ProdutoPara"));
  p("CODIGO_ALMOXARIFADO").SetAsFloat(almoxarifado);
  p("APLICACAO_DIRETA").SetValue(itens_.FieldByName("AplicacaoDireta").AsVariant());
  p("CODIGO_UNIDADE_MEDIDA").SetAsString(unidade);
  p("UNIDADE_ENTRADA").SetAsString(unidade);

  // 4. Quantities, values and discount.
  const double convertida = I("QuantidadeConvertida");
  const double liquido = I("ProdutoValor") - I("DescontoItem");
  p("QUANTIDADE").SetAsFloat(convertida);
  p("QUANTIDADE_UND").SetAsFloat(convertida);
  p("QUANTIDADE_CONVERSAO").SetAsFloat(I("ProdutoQtde"));
  p("VALOR_MERCADORIA").SetAsFloat(liquido);
  p("VALOR_TOTAL").SetAsFloat(liquido);
  p("VALOR_UNITARIO").SetAsFloat(convertida != 0 ? I("ProdutoValor") / convertida : I("ProdutoValor"));
  p("VALOR_UNITARIO_ITEM").SetAsFloat(I("ProdutoUnitario"));
  for (const char* zero : {"PERCENTUAL_DESCONTO", "PERCENTUAL_ACRESCIMO", "VALOR_DESCONTO", "VALOR_ACRESCIMO",
                           "PERCENTUAL_DESCONTO_ITEM", "DESCONTO_NOTA", "ACRESCIMO_NOTA", "CREDITO_PRESUMIDO_PIS_COFINS",
                           "BASE_CALCULO_ISS", "ALIQUOTA_ISS", "VALOR_ISS", "TRIBUTACAO_ALTERADA_MANUAL",
                           "NUMERO_PARCELA_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "DESPESAS_ADUANEIRAS",
                           "BASE_CALCULO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO", "IOF"})
    p(zero).SetAsFloat(0);
  p("VALOR_DESCONTO_ITEM").SetAsFloat(I("DescontoItem"));
  for (const char* nulo : {"QUANTIDADE_CAIXA", "SEQUENCIAL_NOTA_SAIDA", "ID_PARAMETRO_IMP_ENT_ICMS",
                           "ID_PARAMETRO_IMP_ENT_IPI", "ID_PARAMETRO_IMP_ENT_PISCOFINS", "BASE_CALCULO_ICMS_ST_RETIDO",
                           "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO",
                           "FORMATO_ICMS_ST_RETIDO"})
    p(nulo).SetValue(Variant::Null());
  // Every typed tax value stays as the document gives it.
  p("IMPOSTO_AUTOMATICO").SetAsInteger(1);

  // The item's own base, written back into the buffer where it replaces a base of 0; the net
  // value where a base is still 0 after that.
  const double basePadrao = SimpleRoundTo(I("ProdutoValor")) - SimpleRoundTo(I("DescontoItem")) +
                            SimpleRoundTo(I("DespesasAcessorias")) + SimpleRoundTo(I("ValorFrete"));
  const auto padrao = [&](const char* campo) {
    if (I(campo) == 0) PoeI(campo, basePadrao);
    return I(campo);
  };
  const auto naoZero = [liquido](double base) { return base == 0 ? liquido : base; };

  // 5. to 7. The credits the item's situations give.
  const CreditosItemImportacao creditos = CreditosDasSituacoes(texto("IpiPara"), texto("IcmsPara"), texto("CofinsPara"));
  p("SITUACAO_TRIBUTARIA_IPI").SetAsString(itens_.FieldByName("IpiPara").AsString());
  p("IPI").SetAsFloat(I("AliquotaIPI"));
  p("VALOR_IPI").SetAsFloat(creditos.ipi ? 0 : I("ValorIPI"));
  p("CREDITA_IPI").SetAsInteger(creditos.ipi ? 1 : 0);
  p("ALIQUOTA_IPI_NFE").SetAsFloat(creditos.ipi ? I("AliquotaIPI") : 0);
  const double baseIpi = creditos.ipi ? padrao("BaseCalculoIPI") : 0;
  p("VALOR_IPI_NFE").SetAsFloat(I("ValorIPI"));

  p("ICMS").SetAsFloat(creditos.icms ? I("AliquotaIcms") : 0);
  p("ALIQUOTA_ICMS_NFE").SetAsFloat(creditos.icms ? I("AliquotaIcms") : 0);
  p("VALOR_ICMS_NFE").SetAsFloat(creditos.icms ? I("ValorIcms") : 0);
  p("CREDITA_ICMS").SetAsInteger(creditos.icms ? 1 : 0);
  p("CREDITA_ICMS_ST").SetAsInteger(creditos.icmsSt ? 1 : 0);
  p("REDUCAO_ICMS").SetAsFloat(I("ReducaoIcms"));
  p("ALIQUOTA_REDUCAO_ICMS_ST").SetAsFloat(I("ReducaoIcms"));
  p("CODIGO_NATUREZA_OPERACAO").SetAsString(texto("CfopPara"));
  p("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(texto("IcmsPara"));
  p("SITUACAO_TRIBUTARIA_ICMS").SetAsString(texto("IcmsPara"));
  const double baseIcms = padrao("BaseCalculoIcms");
  p("ALIQUOTA_ICMS_ST").SetAsFloat(I("AliquotaIcmsST"));
  p("VALOR_ICMS_ST").SetAsFloat(I("ValorIcmsST"));

  p("SITUACAO_TRIBUTARIA_PIS").SetAsString(texto("CofinsPara"));
  p("SITUACAO_TRIBUTARIA_COFINS").SetAsString(texto("CofinsPara"));
  p("CREDITA_PIS").SetAsInteger(creditos.pisCofins ? 1 : 0);
  p("CREDITA_COFINS").SetAsInteger(creditos.pisCofins ? 1 : 0);
  for (const char* coluna : {"ALIQUOTA_PIS", "ALIQUOTA_PERCENTUAL_PIS"})
    p(coluna).SetAsFloat(creditos.pisCofins ? I("AliquotaPis") : 0);
  for (const char* coluna : {"ALIQUOTA_COFINS", "ALIQUOTA_PERCENTUAL_COFINS"})
    p(coluna).SetAsFloat(creditos.pisCofins ? I("AliquotaCofins") : 0);
  p("VALOR_PIS_NFE").SetAsFloat(creditos.pisCofins ? I("ValorPIS") : 0);
  p("VALOR_COFINS_NFE").SetAsFloat(creditos.pisCofins ? I("ValorCofins") : 0);

  // 8. The zero rule, in this order: PIS, COFINS, ICMS, ICMS-ST and IPI bases.
  p("BASE_CALCULO_PIS").SetAsFloat(naoZero(I("BaseCalculoPIS")));
  p("BASE_CALCULO_COFINS").SetAsFloat(naoZero(I("BaseCalculoCofins")));
  p("BASE_CALCULO_ICMS").SetAsFloat(naoZero(baseIcms));
  p("BASE_CALCULO_ICMS_ST").SetAsFloat(naoZero(I("BaseCalculoIcmsST")));
  p("BASE_CALCULO_IPI").SetAsFloat(naoZero(baseIpi));
  p("VALOR_FRETE").SetAsFloat(I("ValorFrete"));
  p("DESPESAS_ACESSORIAS").SetAsFloat(I("DespesasAcessorias"));
  insere.ExecSQL();
  if (creditos.icms || creditos.icmsSt || creditos.ipi || creditos.pisCofins) tela_.geraCustoMedio = true;

  // 9. A CT-e's line description learned as a parameter of the category.
  if (CTe()) GravaParametroCteImportacao(tela_, insere, ParametroCteGravadoV1);
  // 10. The cost of a direct-application item shared as its purchase orders charge it.
  if (I("AplicacaoDireta") == 1)
    DistribuiLinhaPelasOrdens(tela_, texto("ProdutoPara"), tela_.ordemCompraDireta == 1, false, &itens_);
}

void GravacaoImportacaoV1::GravaItens(double nota) {
  tela_.RxMDistribuicaoCusto.SetFiltered(false);
  tela_.RxMDistribuicaoCusto.Close();
  tela_.RxMDistribuicaoCusto.Open();
  for (itens_.First(); !itens_.Eof(); itens_.Next()) {
    itens_.Edit();
    tela_.UltimoAlmoxarifadoItens = I("CodigoAlmoxarifado");
    InsereItem(nota);
    itens_.Post();
  }
}

void GravacaoImportacaoV1::GeraTributacao(double nota) {
  data::Query tributacao;
  tributacao.Name = "Q_GeraTributacaoItem";
  tributacao.SQL.SetText("BEGIN\n  KORVA_MAT.PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM(:SEQUENCIAL_NOTA_ENTRADA);\nEND;");
  tributacao.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
  tributacao.ExecSQL();
}

// Every title's supplier must be active before any title is written.
void GravacaoImportacaoV1::VerificaFornecedoresTitulos() {
  data::MemoryDataSet& titulos = tela_.RxMTitulos;
  if (!titulos.Active()) return;
  for (titulos.First(); !titulos.Eof(); titulos.Next()) {
    const Variant entidade = BuscaValor("korva_mat.fornecedor", "id_entidade", "codigo_fornecedor", "",
                                        Variant(titulos.FieldByName("Fornecedor").AsFloat()));
    if (EntidadeAtiva(entidade.IsNullOrEmpty() ? 0 : entidade.AsDouble()) == 0) {
      MessageDlg(kFornecedorInativo, mtError, {mbOK});
      Abort();
    }
  }
}

std::string GravacaoImportacaoV1::TextoXml() const {
  // The callers put the document as one entry: its text is that entry, without the line break
  // the list adds after it.
  std::string texto = tela_.XMLDocument1->XML.Text();
  if (texto.size() >= 2 && texto.compare(texto.size() - 2, 2, "\r\n") == 0) texto.resize(texto.size() - 2);
  return texto;
}

// The whole document is kept, however long: a cut text could no longer be read. The invoice is
// committed already: the text is written on its own.
void GravacaoImportacaoV1::GravaArquivoXML(double nota, const std::string& texto) {
  data::Query grava;
  grava.Name = "Q_GravaXML";
  grava.SQL.SetText(R"(DECLARE
  V_XML CLOB;
BEGIN
  V_XML := :ARQUIVO_XML;
  UPDATE KORVA_MAT.NOTA_ENTRADA
     SET ARQUIVO_XML = V_XML
   WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA;
END;)");
  grava.ParamByName("ARQUIVO_XML").SetAsString(texto);
  grava.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
  grava.ExecSQL();
}

void GravacaoImportacaoV1::Executa() {
  Verificacoes();

  // 2.
  grade_.SetIndexFieldNames("ProdutoPara");
  data::Database& banco = data::DatabaseByName("Data_Base");
  if (!banco.InTransaction()) banco.StartTransaction();
  // A refusal of a row being written is read once the import is undone.
  const NoticesAfterTransaction avisos(banco);
  double nota = 0, empresa = 0;
  bool custoMedio = false;
  std::string xml;
  std::vector<std::string> cortados;
  tela_.CodigosFornecedorCortados.clear();
  try {
    nota = GravaCabecalho();
    tela_.verificaOrdemCompraDireta();
    GravaCodigosFornecedor();
    Agrupa();
    ConversoesEMapeamentos();
    GravaItens(nota);
    GeraTributacao(nota);
    // The cost shares of the direct-application items, then the order links.
    GravaDistribuicaoOrdens(tela_, nota);
    VerificaFornecedoresTitulos();
    GravaTitulosImportacao(tela_, nota);
    GravaDocumentosReferenciados(tela_, nota);
    // What the steps after the commit need is taken first: closing the screen may free it.
    xml = TextoXml();
    empresa = tela_.CodigoEmpresa;
    custoMedio = tela_.geraCustoMedio;
    cortados = tela_.CodigosFornecedorCortados;
    tela_.DadosXml().edt_ChaveAcesso->SetText("");
    tela_.Close();
    banco.Commit();
  } catch (...) {
    if (banco.InTransaction()) banco.Rollback();
    throw;
  }
  // The import is told once it is committed: no other clerk's write waits while the boxes are
  // read, and no success is shown for an import whose commit then fails.
  MessageBox("Dados Importados com sucesso.", "Informação", MB_OK | MB_ICONINFORMATION);
  AvisaCodigosCortados(cortados);
  if (aplicacaoDireta_)
    MessageBox("No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de entrada "
               "deverá ser informado a distribuição de custos do item.",
               "Importação XML", MB_OK | MB_ICONINFORMATION);
  // 4.
  GravaArquivoXML(nota, xml);
  if (custoMedio) AtualizaCustoMedioImportacaoV1(nota, empresa);
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos::B_GravaClick(TObject* /*Sender*/) { GravacaoImportacaoV1(*this).Executa(); }

}  // namespace korva::purchasing
