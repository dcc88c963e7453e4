// The second-generation XML import screen's save ("&Importar"): the checks, then, in one
// transaction of the inbound-invoice browser's database, the open inbound invoice's header, the
// writing steps it shares with the third-generation import (supplier codes, items with the
// learned mappings, cost distribution and order links, payables, related documents), the box
// quantities and the XML text, the imported file moved out of its folder; after the commit the
// invoice is opened in the inbound-invoice detail. Any failure inside the transaction leaves
// nothing written.
#include <string>

#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "frame/utils/number_utils.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_dados_xml_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/xml_import/admissao_documento.h"
#include "purchasing/xml_import/codigo_fornecedor_aprendido.h"
#include "purchasing/xml_import/de_para_v2_grava.h"
#include "purchasing/xml_import/de_para_v3_aprendizado.h"
#include "purchasing/xml_import/de_para_v3_distribuicao.h"
#include "purchasing/xml_import/de_para_v3_grava.h"
#include "purchasing/xml_import/de_para_v3_grava_titulos.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v2.h"
#include "purchasing/xml_import/xml_valores.h"

namespace korva::purchasing {

namespace {

// The steps this library writes the import with.
TEtapasGravacaoV2 EtapasDaBibliotecaV2() {
  TEtapasGravacaoV2 etapas;
  etapas.geraDistribuicao = [](TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& tela) {
    tela.geraDistribuicaoCustoOrdemCompra();
  };
  etapas.codigosFornecedor = [](TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& tela, double nota) {
    GravaCodigosFornecedor(tela, nota);
  };
  etapas.itens = GravaItensImportacaoV2;
  etapas.distribuicaoOrdens = [](TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& tela, double nota) {
    GravaDistribuicaoOrdens(tela, nota);
  };
  etapas.titulos = [](TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& tela, double nota) {
    GravaTitulosImportacao(tela, nota);
  };
  etapas.documentosRelacionados = [](TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& tela, double nota) {
    GravaDocumentosReferenciados(tela, nota);
  };
  return etapas;
}

}  // namespace

TEtapasGravacaoV2 EtapasGravacaoV2 = EtapasDaBibliotecaV2();

namespace {

constexpr const char* kSqlInsereNotaEntrada = R"(INSERT INTO KORVA_MAT.NOTA_ENTRADA
  (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE,
   DATA_EMISSAO, DATA_ENTRADA, DATA_LIVRO, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS, VALOR_SERVICO,
   VALOR_IPI, FRETE, PESO_BRUTO, PESO_LIQUIDO, SUBSTITUICAO_ICMS, SENHA, SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO,
   TIPO_FRETE, ESPECIE_VOLUMES, UF, PLACA_VEICULO, UF_PLACA, CHAVE_ACESSO_NFE, ID_MODELO_DOCUMENTO_EFD,
   CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO, ORIGEM_FRETE, DESTINO_FRETE, CONFERIDA, SITUACAO, ORIGEM, CODIGO_INDICE,
   IMPORTADA, SEQUENCIAL_CONDICAO_PAGAMENTO, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI,
   ALIQUOTA_IPI, ISENTOS_IPI, OUTRAS_IPI, VALOR_TRANSFERIDO, COMPLEMENTO, IMPRESSAO_BASE_ICMS, NECESSITA_AJUSTE_MANUAL,
   ACERTO_PESSOA_JURIDICA, VALOR_IMPOSTO_IMPORTACAO)
VALUES
  (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :NOTA_ENTRADA, :SERIE, :ESPECIE,
   :DATA_EMISSAO, :DATA_ENTRADA, :DATA_LIVRO, :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS, :TOTAL_PRODUTOS,
   :VALOR_SERVICO, :VALOR_IPI, :FRETE, :PESO_BRUTO, :PESO_LIQUIDO, :SUBSTITUICAO_ICMS, :SENHA,
   :SEQUENCIAL_CATEGORIA_ENTRADA, :USUARIO, :TIPO_FRETE, :ESPECIE_VOLUMES, :UF, :PLACA_VEICULO, :UF_PLACA,
   :CHAVE_ACESSO_NFE, :ID_MODELO_DOCUMENTO_EFD, :CODIGO_TIPO_LIGACAO, :CODIGO_GRUPO_TENSAO, :ORIGEM_FRETE,
   :DESTINO_FRETE, 'N', 'A', 'M', 1, 1, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0))";

constexpr const char* kSqlModeloDocumento = R"(SELECT M.ID_MODELO_DOCUMENTO_EFD, M.CODIGO
  FROM KORVA_FIS.MODELO_DOCUMENTO_EFD M
 WHERE M.CODIGO = :CODIGO)";

constexpr const char* kSqlCidadeIbge = R"(SELECT C.ID_CIDADE
  FROM KORVA_FIN.CIDADE C
 WHERE C.CODIGO_MUNICIPIO_IBGE = :CODIGO_MUNICIPIO_IBGE)";

// The XML text is stored without committing: the save's own commit makes it visible with the rest.
constexpr const char* kSqlGravaXML = R"(DECLARE
  V_XML CLOB;
BEGIN
  V_XML := :ARQUIVO_XML;
  UPDATE KORVA_MAT.NOTA_ENTRADA
     SET ARQUIVO_XML = V_XML
   WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA;
END;)";

constexpr const char* kInformacao = ".:: Informação ::.";

// A decimal text of the document (point as separator) as a number; 0 when empty.
double NumeroOuZero(const std::string& texto) {
  const Variant numero = NumeroXml(Trim(texto));
  return numero.IsNullOrEmpty() ? 0 : numero.AsDouble();
}

// Whole units, halves to the even unit.
int64_t Inteiro(double valor) { return Round(valor); }

Variant Primeiro(const char* sql, const char* parametro, const Variant& valor) {
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName(parametro).SetValue(valor);
  query.Open();
  return query.IsEmpty() ? Variant::Null() : query.Fields(0).AsVariant();
}

// "Agrupar Qtde" ticked: the grid writes "1"; a true or yes text counts too.
bool Agrupado(const data::Field& campo) {
  const std::string texto = Trim(campo.AsString());
  return !texto.empty() && std::string("TtYy1").find(texto[0]) != std::string::npos;
}

bool Vazio(const data::Field& campo) { return campo.IsNull() || Trim(campo.AsString()).empty(); }

class GravacaoImportacaoV2 {
 public:
  explicit GravacaoImportacaoV2(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& tela) : tela_(tela) {}
  void Executa(TObject* Sender);

 private:
  // The document's access key as the invoice keeps it.
  std::string Chave() const { return StringReplace(tela_.ChaveAcessoNFe, "NFe", "", rfReplaceAll); }
  bool Devolucao() const {
    data::Query& categoria = tela_.q_CategoriaEntrada;
    return categoria.Active() && !categoria.IsEmpty() && categoria.FieldByName("DEVOLUCAO").AsInteger() == 1;
  }
  // A check before the transaction: its message, the focus on its field, the silent stop.
  [[noreturn]] void Recusa(TWinControl* foco, const std::string& mensagem);
  [[noreturn]] void Informa(const std::string& mensagem, const std::string& titulo);
  void VerificacoesIniciais();
  void VerificaGrade();
  void CopiaDistribuicao();
  void VerificaDistribuicao();
  void VerificaTitulos();
  void VerificaRemetente();
  double GravaCabecalho();
  void GravaArquivoXml(double nota);
  void PreparaNotaImportada(double nota);

  TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& tela_;
  Variant codigoCliente_;
};

void GravacaoImportacaoV2::Recusa(TWinControl* foco, const std::string& mensagem) {
  tela_.AvisaEPara(tela_.nNF + mensagem, kInformacao, MB_ICONINFORMATION, foco);
}

void GravacaoImportacaoV2::Informa(const std::string& mensagem, const std::string& titulo) {
  tela_.AvisaEPara(tela_.nNF + mensagem, titulo, MB_ICONINFORMATION);
}

void GravacaoImportacaoV2::VerificacoesIniciais() {
  tela_.geraCustoMedio = false;
  const int categoria = static_cast<int>(TextoParaNumero(tela_.edt_CategoriaEntrada->Text(), 0));
  if (categoria != 0) tela_.SeqCategoriaEntrada = Variant(categoria);
  const TDateTime hoje = DateOf(Now());
  if (Trim(tela_.edt_Data->Text()).empty())
    Recusa(tela_.edt_Data, " - Operação não realizada! Data Entrada deve ser informada");
  if (DateOf(tela_.edt_Data->Date()) > hoje)
    Recusa(tela_.edt_Data, " - Operação não realizada! Data Entrada não pode ser superior a data atual.");
  if (Trim(tela_.edt_DataEmi->Text()).empty() || DateOf(tela_.edt_DataEmi->Date()) > hoje)
    Recusa(tela_.edt_DataEmi,
           " - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.");
  if (categoria == 0)
    Recusa(tela_.edt_CategoriaEntrada, " - Operação não realizada! Categoria de Entrada deve ser informada.");
}

void GravacaoImportacaoV2::VerificaGrade() {
  data::MemoryDataSet& grade = tela_.RxMemoryData;
  grade.SetIndexFieldNames("ProdutoPara;AgruparMaterial");
  const struct {
    const char* campo;
    const char* mensagem;
    const char* titulo;
  } obrigatorios[] = {
      {"ProdutoPara", " - Existe campo Para do produto que deve ser informado.", "informação"},
      {"CfopPara", " - Existe campo Para do CFOP que deve ser informado.", "Informação"},
      {"IcmsPara", " - Existe campo Para do ICMS que deve ser informado.", "Informação"},
      {"IpiPara", " - Existe campo Para do IPI que deve ser informado.", "Informação"},
      {"CofinsPara", " - Existe campo Para do Pis/Cofins que deve ser informado.", "Informação"},
  };
  for (grade.First(); !grade.Eof(); grade.Next()) {
    if (Agrupado(grade.FieldByName("AgruparMaterial"))) continue;
    for (const auto& obrigatorio : obrigatorios)
      if (Vazio(grade.FieldByName(obrigatorio.campo))) Informa(obrigatorio.mensagem, obrigatorio.titulo);
    tela_.validaDirecaoCfop();
    const std::string cfop = grade.FieldByName("CfopPara").AsString();
    if (Length(cfop) < 4)
      tela_.AvisaEPara(tela_.nNF + " - O Campo CFOP Para " + cfop + " não pode ser menor que 4 dígitos.", mtWarning);
  }
}

void GravacaoImportacaoV2::CopiaDistribuicao() {
  data::MemoryDataSet& distribuicao = tela_.RxMDistribuicaoCusto;
  distribuicao.SetFiltered(false);
  EtapasGravacaoV2.geraDistribuicao(tela_);
  distribuicao.SetFiltered(false);
  data::MemoryDataSet& copia = tela_.RxMDistribuicaoCustoAux;
  copia.Close();
  copia.Open();
  for (distribuicao.First(); !distribuicao.Eof(); distribuicao.Next()) {
    copia.Append();
    for (const char* campo : {"id_item", "ProdutoPara", "CodigoAlmoxarifado", "CodigoContaContabil", "Valor"})
      copia.FieldByName(campo).SetValue(distribuicao.FieldByName(campo).AsVariant());
    if (!Vazio(distribuicao.FieldByName("CodigoObjetoCusto")))
      copia.FieldByName("CodigoObjetoCusto").SetValue(distribuicao.FieldByName("CodigoObjetoCusto").AsVariant());
    copia.Post();
  }
}

void GravacaoImportacaoV2::VerificaDistribuicao() {
  data::MemoryDataSet& grade = tela_.RxMemoryData;
  data::MemoryDataSet& copia = tela_.RxMDistribuicaoCustoAux;
  grade.SetIndexFieldNames("ProdutoPara;AgruparMaterial");
  grade.First();
  while (!grade.Eof()) {
    const std::string produto = grade.FieldByName("ProdutoPara").AsString();
    const bool direta = grade.FieldByName("AplicacaoDireta").AsInteger() == 1;
    double itens = 0;
    for (; !grade.Eof() && grade.FieldByName("ProdutoPara").AsString() == produto; grade.Next())
      itens += grade.FieldByName("ProdutoValorLiquido").AsFloat();
    if (!direta) continue;
    double distribuido = 0;
    for (copia.First(); !copia.Eof(); copia.Next())
      if (copia.FieldByName("ProdutoPara").AsString() == produto) distribuido += copia.FieldByName("Valor").AsFloat();
    if (Inteiro(itens) != Inteiro(distribuido))
      tela_.AvisaEPara("Valor da Distribuição Financeira não confere com os itens da nota. Item:" + produto, mtWarning);
  }
}

void GravacaoImportacaoV2::VerificaTitulos() {
  data::MemoryDataSet& titulos = tela_.RxMTitulos;
  if (!titulos.Active() || titulos.IsEmpty()) return;
  double soma = 0;
  for (titulos.First(); !titulos.Eof(); titulos.Next()) soma += titulos.FieldByName("Valor").AsFloat();
  if (Inteiro(soma) != Inteiro(NumeroOuZero(tela_.ValorTotal)))
    Informa(" - Valor dos Títulos não confere com os itens da nota.", "Informação");
}

void GravacaoImportacaoV2::VerificaRemetente() {
  const Variant entidade(tela_.IdEntidade);
  if (!Devolucao()) {
    const Variant fornecedor =
        Primeiro("SELECT CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID_ENTIDADE", "ID_ENTIDADE",
                 entidade);
    if (fornecedor.IsNullOrEmpty()) {
      tela_.codFornec = 0;
      Informa(" - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.", "Informação");
    }
    tela_.codFornec = fornecedor.AsDouble();
    tela_.codigo_fornecedor = tela_.codFornec;
  } else {
    codigoCliente_ = Primeiro("SELECT CODIGO_CLIENTE FROM KORVA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE",
                              "ID_ENTIDADE", entidade);
    if (codigoCliente_.IsNullOrEmpty())
      Informa(" - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.", "Informação");
  }
  if (EntidadeAtiva(tela_.IdEntidade) == 0)
    tela_.AvisaEPara("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                     mtError);
}

double GravacaoImportacaoV2::GravaCabecalho() {
  // Under the write lock: another clerk may have imported the same document since it was opened.
  VerificaChaveNaoLancada(tela_.CodigoEmpresa, Chave());
  tela_.RxMemoryData.SetIndexFieldNames("ProdutoPara");
  const double nota = ProximoValorSequencia("KORVA_MAT.SQ_NOTA_ENTRADA");
  const bool cte = EspecieImportacao == "CTe";
  const bool devolucao = Devolucao();
  const std::string& especie = tela_.Especie;
  data::Query insere;
  insere.Name = "Q_InsereNotaEntrada";
  insere.SQL.SetText(kSqlInsereNotaEntrada);
  const auto p = [&insere](const char* nome) -> data::Param& { return insere.ParamByName(nome); };
  p("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
  p("CODIGO_FORNECEDOR").SetValue(devolucao ? Variant::Null() : Variant(tela_.codFornec));
  p("CODIGO_CLIENTE").SetValue(devolucao ? codigoCliente_ : Variant::Null());
  p("CODIGO_EMPRESA").SetAsFloat(tela_.CodigoEmpresa);
  p("NOTA_ENTRADA").SetAsString(tela_.NumeroNota);
  p("SERIE").SetAsString(tela_.Serie);
  p("ESPECIE").SetAsString(EspecieDoModelo(especie));
  p("DATA_EMISSAO").SetAsDateTime(DateOf(tela_.edt_DataEmi->Date()));
  p("DATA_ENTRADA").SetAsDateTime(tela_.edt_Data->Date());
  p("DATA_LIVRO").SetAsDateTime(DateOf(tela_.edt_Data->Date()));
  p("DESPESAS_ACESSORIAS").SetAsFloat(NumeroOuZero(tela_.DespesasAcessorias));
  p("VALOR_TOTAL").SetAsFloat(NumeroOuZero(tela_.ValorTotal));
  p("DESCONTOS").SetAsFloat(NumeroOuZero(tela_.Descontos));
  p("TOTAL_PRODUTOS").SetAsFloat(cte ? 0 : NumeroOuZero(tela_.TotalProdutos));
  p("VALOR_SERVICO").SetAsFloat(cte ? NumeroOuZero(tela_.valorServico) : 0);
  p("VALOR_IPI").SetAsFloat(NumeroOuZero(tela_.ValorIPINota));
  p("FRETE").SetAsFloat(NumeroOuZero(tela_.ValorFrete));
  p("PESO_BRUTO").SetAsFloat(NumeroOuZero(tela_.PesoBruto));
  p("PESO_LIQUIDO").SetAsFloat(NumeroOuZero(tela_.PesoLiquido));
  p("SUBSTITUICAO_ICMS").SetAsFloat(NumeroOuZero(tela_.SubstituicaoICMS));
  p("SENHA").SetAsFloat(ProximoValorSequencia("KORVA_MAT.SQ_SENHA_NOTA"));
  p("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(tela_.SeqCategoriaEntrada);
  p("USUARIO").SetAsString(UsuarioAtual());
  p("TIPO_FRETE").SetAsString(cte || Trim(tela_.DocXML.Texto("infNFe/transp/modFrete")) == "0" ? "C" : "F");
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
      .SetValue(modelo.IsEmpty() ? Variant(0) : modelo.FieldByName("ID_MODELO_DOCUMENTO_EFD").AsVariant());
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
  const auto cidade = [](const std::string& ibge) {
    return Trim(ibge).empty() ? Variant::Null() : Primeiro(kSqlCidadeIbge, "CODIGO_MUNICIPIO_IBGE", Variant(Trim(ibge)));
  };
  p("ORIGEM_FRETE").SetValue(cidade(tela_.cMunicipioOrigem));
  p("DESTINO_FRETE").SetValue(cidade(tela_.cMunicipioDestino));
  insere.ExecSQL();
  return nota;
}

void GravacaoImportacaoV2::GravaArquivoXml(double nota) {
  // The callers put the document as one entry: its text is that entry, without the line break
  // the list adds after it. The whole document is kept, however long.
  std::string texto = tela_.XMLDocument1->XML.Text();
  if (texto.size() >= 2 && texto.compare(texto.size() - 2, 2, "\r\n") == 0) texto.resize(texto.size() - 2);
  data::Query grava;
  grava.Name = "Q_GravaXML";
  grava.SQL.SetText(kSqlGravaXML);
  grava.ParamByName("ARQUIVO_XML").SetAsString(texto);
  grava.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
  grava.ExecSQL();
}

void GravacaoImportacaoV2::PreparaNotaImportada(double nota) {
  data::Database& banco = data::DatabaseByName("Data_Base");
  if (banco.InTransaction()) banco.Commit();
  TF_Nota_Entrada_Novo* lista = F_Nota_Entrada_Novo;
  lista->FormShow(lista);
  data::Query& notas = lista->Q_Nota_Entrada;
  notas.Close();
  notas.ParamByName("ELIMINAR_FILTRO_DATA").SetAsInteger(1);
  for (const char* situacao : {"ABERTA", "DIVERGENTE", "FECHADA", "ADVERTENCIA", "CANCELADA", "DENEGADA"})
    notas.ParamByName(situacao).SetAsString("S");
  notas.ParamByName("CODIGO_EMPRESA")
      .SetAsFloat(lista->Q_Empresa.Active() && !lista->Q_Empresa.IsEmpty()
                      ? lista->Q_Empresa.FieldByName("CODIGO_EMPRESA").AsFloat()
                      : tela_.CodigoEmpresa);
  notas.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
  notas.Open();
  if (TF_Nota_Entrada_Detalhe_Novo* detalhe = lista->Detalhe()) {
    // The detail stands on the browser's invoice row, whose items it lists.
    detalhe->MainTable = &notas;
    detalhe->Q_Item_Entrada.Close();
    detalhe->Q_Item_Entrada.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
    detalhe->Q_Item_Entrada.Open();
    detalhe->solicita_boletim_ocorrencia = 0;
    vImportacaoXML = true;
    detalhe->SequenceNotaEntradaImportacao = nota;
    detalhe->HabilitaFornecedorOuCliente(notas.IsEmpty() ? 0 : notas.FieldByName("DEVOLUCAO").AsInteger());
  }
  tela_.pnlGerandoNota->Repaint();
}

void GravacaoImportacaoV2::Executa(TObject* Sender) {
  VerificacoesIniciais();
  if (F_Nota_Entrada_Novo == nullptr)
    throw Exception("Importação não realizada!\r\rTela de notas de entrada não disponível.");
  const TEtapasGravacaoV2& passos = EtapasGravacaoV2;
  const struct {
    bool presente;
    const char* nome;
  } etapas[] = {
      {static_cast<bool>(passos.geraDistribuicao), "Geração da distribuição financeira pelas ordens de compra"},
      {static_cast<bool>(passos.codigosFornecedor), "Gravação dos códigos de produto do fornecedor"},
      {static_cast<bool>(passos.itens), "Gravação dos itens da nota importada"},
      {static_cast<bool>(passos.distribuicaoOrdens),
       "Gravação da distribuição financeira e das ordens de compra da importação"},
      {static_cast<bool>(passos.titulos), "Gravação dos títulos a pagar da importação"},
      {static_cast<bool>(passos.documentosRelacionados), "Gravação dos documentos referenciados da importação"},
  };
  std::string ausentes;
  for (const auto& etapa : etapas)
    if (!etapa.presente) ausentes += std::string("\r") + etapa.nome + " não disponível.";
  if (!ausentes.empty()) throw Exception("Importação não realizada! Nada foi gravado." + ausentes);

  data::Database& banco = data::DatabaseByName("Data_Base");
  tela_.CodigosFornecedorCortados.clear();
  double nota = 0;
  try {
    // The checks write nothing: they, and their message boxes, run before the write lock is taken.
    for (data::MemoryDataSet* pendente : {&tela_.RxMemoryData, &tela_.RxMDistribuicaoCusto})
      if (pendente->State() == data::dsEdit || pendente->State() == data::dsInsert) pendente->Post();
    VerificaGrade();
    CopiaDistribuicao();
    VerificaDistribuicao();
    VerificaTitulos();
    VerificaRemetente();
    VerificaChaveNoRepositorio(tela_.CodigoEmpresa, Chave(), tela_.Especie, tela_.DataEmissao);
    // The question of an invoice like this one is asked once, here, before anything is written
    // (a document already booked is told instead); the writes that follow and the invoice's own
    // saves do not ask it again.
    VerificaChaveNaoLancada(tela_.CodigoEmpresa, Chave());
    ConfirmaImportacaoSemelhante(tela_.CodigoEmpresa, Devolucao() ? codigoCliente_ : Variant(tela_.codFornec),
                                 !Devolucao(), tela_.NumeroNota, tela_.Serie, tela_.Especie);
    if (!banco.InTransaction()) banco.StartTransaction();
    // A refusal of a row being written is read once the import is undone.
    const NoticesAfterTransaction avisos(banco);
    nota = GravaCabecalho();
    tela_.verificaOrdemCompraDireta();
    passos.codigosFornecedor(tela_, nota);
    passos.itens(tela_, nota);
    passos.distribuicaoOrdens(tela_, nota);
    passos.titulos(tela_, nota);
    passos.documentosRelacionados(tela_, nota);
    data::Query caixas;
    caixas.SQL.SetText(
        "BEGIN\n  KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.ATUALIZA_QTDE_CX_NOTA_ENTRADA(:P_SEQUENCIAL_NOTA_ENTRADA);\nEND;");
    caixas.ParamByName("P_SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
    caixas.ExecSQL();
    GravaArquivoXml(nota);
    // Items that take a tax credit have their average unit cost recomputed without the credits,
    // inside this transaction: an item that fails there rolls the whole import back.
    tela_.atualizaDadosCustoMedioUnitario(nota);
    // The received-XML settings screen takes an imported CT-e file out of its import folder. It
    // exists while the browser works as the inbound-invoice screen. Last of the writing steps: an
    // import that fails before leaves the file where it was.
    if (F_Dados_XML_Novo != nullptr) F_Dados_XML_Novo->moverXML();

    tela_.pnlGerandoNota->Left = 400;
    tela_.pnlGerandoNota->Top = 264;
    tela_.pnlGerandoNota->Visible = true;
    tela_.pnlGerandoNota->Repaint();
    struct EscondePainel {
      TPanel* painel;
      ~EscondePainel() { painel->Visible = false; }
    } esconde{tela_.pnlGerandoNota};
    PreparaNotaImportada(nota);
    if (banco.InTransaction()) banco.Commit();
    // A driven import raises every message of the save to its caller instead of showing it (the
    // caller keeps them per document); its success has no box to wait for a click on, the caller
    // learns it from the normal return.
    if (!ImportacaoSemTela) {
      MessageBox("Documento " + tela_.NumeroNota + " - Dados Importados com sucesso.", "Informação",
                 MB_OK | MB_ICONINFORMATION);
      AvisaCodigosCortados(tela_.CodigosFornecedorCortados);
    }
    F_Nota_Entrada_Novo->B_AlteraClick(Sender);
  } catch (const std::exception& erro) {
    // Before the commit nothing of the import stays; after it the invoice is kept and the failure
    // of its opening reaches the caller the same way.
    if (banco.InTransaction()) banco.Rollback();
    throw Exception(std::string("Importação não realizada!\r\r") + erro.what());
  }
  tela_.Close();
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_GravaClick(TObject* Sender) {
  GravacaoImportacaoV2(*this).Executa(Sender);
}

}  // namespace korva::purchasing
