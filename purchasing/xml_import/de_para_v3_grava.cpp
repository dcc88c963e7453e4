// The XML import screen's save: the checks before anything is written, the transaction that
// writes the inbound invoice's header (and runs the steps that write the rest of it, the XML text
// stored on the invoice last), and what follows the commit: the invoice handed to the
// inbound-invoice detail to be closed, the outcome message and the closing of the screen.
#include "purchasing/xml_import/de_para_v3_grava.h"

#include <string>

#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_semelhante.h"
#include "purchasing/xml_import/admissao_documento.h"
#include "purchasing/xml_import/codigo_fornecedor_aprendido.h"
#include "purchasing/xml_import/de_para_v3_aprendizado.h"
#include "purchasing/xml_import/de_para_v3_distribuicao.h"
#include "purchasing/xml_import/de_para_v3_grava_titulos.h"
#include "purchasing/xml_import/de_para_v3_itens.h"
#include "purchasing/xml_import/xml_valores.h"

namespace korva::purchasing {

namespace {

// The steps of the save as the library attaches them when it is loaded.
TEtapasGravacaoV3 EtapasDaBiblioteca() {
  TEtapasGravacaoV3 etapas;
  etapas.geraDistribuicao = GeraETestaDistribuicao;
  etapas.testeTotalTitulos = TesteTotalTitulos;
  etapas.verificaOrdemCompraDireta = VerificaOrdemCompraDireta;
  etapas.vinculosAnimaisBoletins = VinculaAnimaisBoletins;
  etapas.codigosFornecedor = GravaCodigosFornecedor;
  etapas.itens = GravaItensImportacao;
  etapas.distribuicaoOrdens = GravaDistribuicaoOrdens;
  etapas.titulos = GravaTitulosImportacao;
  etapas.documentosRelacionados = GravaDocumentosReferenciados;
  return etapas;
}

// The inbound-invoice detail of the browser in use; null without one.
TF_Nota_Entrada_Detalhe_Novo* DetalheDaLista() {
  return F_Nota_Entrada_Novo != nullptr ? F_Nota_Entrada_Novo->Detalhe() : nullptr;
}

// The hand-over to the inbound-invoice detail as the library attaches it when it is loaded.
TEntregaNotaImportada EntregaDaBiblioteca() {
  TEntregaNotaImportada entrega;
  entrega.SequenceNotaEntradaImportacao = [](double nota) {
    if (TF_Nota_Entrada_Detalhe_Novo* detalhe = DetalheDaLista()) detalhe->SequenceNotaEntradaImportacao = nota;
  };
  entrega.b_conferir_notaClick = [](TObject* Sender) {
    TF_Nota_Entrada_Detalhe_Novo* detalhe = DetalheDaLista();
    if (detalhe == nullptr) throw Exception("Fechamento da nota de entrada importada não disponível.");
    detalhe->b_conferir_notaClick(Sender);
  };
  return entrega;
}

}  // namespace

bool ImportadaComInconsistencia = false;
TEtapasGravacaoV3 EtapasGravacaoV3 = EtapasDaBiblioteca();
TEntregaNotaImportada EntregaNotaImportada = EntregaDaBiblioteca();

namespace {

constexpr const char* kSqlInsereNotaEntrada = R"(BEGIN
  INSERT INTO KORVA_MAT.NOTA_ENTRADA
    (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, ESPECIE,
     DATA_EMISSAO, DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS, SENHA, CONFERIDA,
     BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI, ALIQUOTA_IPI, VALOR_IPI,
     ISENTOS_IPI, OUTRAS_IPI, FRETE, SITUACAO, VALOR_TRANSFERIDO, SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO,
     TIPO_FRETE, PESO_BRUTO, PESO_LIQUIDO, ESPECIE_VOLUMES, DATA_LIVRO, SUBSTITUICAO_ICMS, ORIGEM, UF,
     COMPLEMENTO, VALOR_SERVICO, IMPRESSAO_BASE_ICMS, PLACA_VEICULO, CODIGO_INDICE, NECESSITA_AJUSTE_MANUAL,
     CHAVE_ACESSO_NFE, UF_PLACA, ACERTO_PESSOA_JURIDICA, VALOR_IMPOSTO_IMPORTACAO, ID_MODELO_DOCUMENTO_EFD,
     SEQUENCIAL_CONDICAO_PAGAMENTO, IMPORTADA, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO, ORIGEM_FRETE,
     DESTINO_FRETE, ID_MODALIDADE_TRANSPORTE, ID_CONTRATO, VENCIMENTO_PARCELA)
  VALUES
    (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :NOTA_ENTRADA, :SERIE, :ESPECIE,
     :DATA_EMISSAO, :DATA_ENTRADA, :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS, :TOTAL_PRODUTOS, :SENHA, 'N',
     0, 0, 0, 0, 0, 0, 0, :VALOR_IPI,
     0, 0, :FRETE, 'A', 0, :SEQUENCIAL_CATEGORIA_ENTRADA, :USUARIO,
     :TIPO_FRETE, :PESO_BRUTO, :PESO_LIQUIDO, :ESPECIE_VOLUMES, :DATA_LIVRO, :SUBSTITUICAO_ICMS, 'M', :UF,
     0, :VALOR_SERVICO, 0, :PLACA_VEICULO, 1, 0,
     :CHAVE_ACESSO_NFE, :UF_PLACA, 0, 0, :ID_MODELO_DOCUMENTO_EFD,
     NULL, 1, :CODIGO_TIPO_LIGACAO, :CODIGO_GRUPO_TENSAO, :ORIGEM_FRETE,
     :DESTINO_FRETE, :ID_MODALIDADE_TRANSPORTE, :ID_CONTRATO, :VENCIMENTO_PARCELA);
END;)";

constexpr const char* kSqlGravaXML = R"(DECLARE
  V_XML CLOB;
BEGIN
  V_XML := :ARQUIVO_XML;
  UPDATE KORVA_MAT.NOTA_ENTRADA
     SET ARQUIVO_XML = V_XML
   WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA;
END;)";

constexpr const char* kSqlModeloDocumento = R"(SELECT M.ID_MODELO_DOCUMENTO_EFD, M.CODIGO
  FROM KORVA_FIS.MODELO_DOCUMENTO_EFD M
 WHERE M.CODIGO = :CODIGO)";

constexpr const char* kSqlCidadeIbge = R"(SELECT C.ID_CIDADE
  FROM KORVA_FIN.CIDADE C
 WHERE C.CODIGO_MUNICIPIO_IBGE = :CODIGO_MUNICIPIO_IBGE)";

// A decimal text of the document (point as separator) as a number; 0 when empty.
double NumeroOuZero(const std::string& texto) {
  const Variant numero = NumeroXml(Trim(texto));
  return numero.IsNullOrEmpty() ? 0 : numero.AsDouble();
}

void Foca(TWinControl* controle) {
  if (controle->CanFocus()) controle->SetFocus();
}

[[noreturn]] void Falha(TWinControl* foco, const std::string& mensagem) {
  if (foco != nullptr) Foca(foco);
  throw Exception(mensagem);
}

bool Vazio(const data::Field& campo) { return campo.IsNull() || Trim(campo.AsString()).empty(); }

// The first column of the first row of a one-parameter statement, Null when there is none.
Variant Primeiro(const char* sql, const char* parametro, const Variant& valor) {
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName(parametro).SetValue(valor);
  query.Open();
  return query.IsEmpty() ? Variant::Null() : query.Fields(0).AsVariant();
}

class GravacaoImportacao {
 public:
  explicit GravacaoImportacao(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) : tela_(tela) {}

  void Executa(TObject* Sender);

 private:
  bool CTe() const { return EspecieImportacao == "CTe"; }
  int Categoria() const { return StrToIntDef(Trim(tela_.edt_CategoriaEntrada->Text()), 0); }
  bool Devolucao() const {
    data::Query& categoria = tela_.q_CategoriaEntrada;
    return categoria.Active() && !categoria.IsEmpty() && categoria.FieldByName("DEVOLUCAO").AsInteger() == 1;
  }
  // A dialog of the save; raised as an error while the screen is driven without being shown.
  void Erro(const std::string& mensagem) const;
  // The document's access key as the invoice keeps it, and its species.
  std::string Chave() const { return StringReplace(tela_.ChaveAcessoNFe, "NFe", "", rfReplaceAll); }
  std::string EspecieNota() const;
  // The question of an invoice like this one already written, asked before anything is written.
  void ConfirmaSemelhante();

  void VerificacoesIniciais();
  void VerificaDocumentosRelacionados();
  // Whether the key is one of the company's own outbound NF-e.
  bool NotaPropriaDeSaida(const std::string& chave) const;
  bool ObrigaOrdemCompra(int categoria) const;
  void NaTransacao();
  // Drops the cost-distribution shares the save generated, so that a save tried again after a
  // failure generates them once instead of beside the old ones.
  void DescartaParcelasGeradas();
  void VerificaGrade();
  void VerificaEntidade();
  double GravaCabecalho();
  void AposCommit(double nota, TObject* Sender);
  void GravaArquivoXML(double nota);
  // Every step is attached (checked before anything is written), so each one runs.
  void Roda(const TEtapasGravacaoV3::Etapa& etapa) { etapa(tela_); }
  void Roda(const TEtapasGravacaoV3::EtapaNota& etapa, double nota) { etapa(tela_, nota); }

  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela_;
  Variant codigoCliente_;
  int parcelasAntes_ = -1;  // distribution shares before the save generated any; -1 before that
};

void GravacaoImportacao::Erro(const std::string& mensagem) const {
  if (ImportacaoSemTela) throw Exception(mensagem);
  MessageDlg(mensagem, mtError, {mbOK});
}

std::string GravacaoImportacao::EspecieNota() const { return EspecieDoModelo(tela_.Especie); }

void GravacaoImportacao::ConfirmaSemelhante() {
  const Variant parte =
      Devolucao() ? Primeiro("SELECT CODIGO_CLIENTE FROM KORVA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE",
                             "ID_ENTIDADE", Variant(tela_.IdEntidade))
                  : Variant(tela_.codFornec);
  ConfirmaImportacaoSemelhante(tela_.CodigoEmpresa, parte, !Devolucao(), tela_.NumeroNota, tela_.Serie, tela_.Especie);
}

bool GravacaoImportacao::ObrigaOrdemCompra(int categoria) const {
  return BuscaValor("korva_mat.categoria_nota_entrada", "OBRIGATORIO_ORDEM_COMPRA", "SEQUENCIAL_CATEGORIA_ENTRADA", "",
                    Variant(categoria))
             .AsInteger() == 1;
}

void GravacaoImportacao::VerificacoesIniciais() {
  tela_.geraCustoMedio = false;
  if (Categoria() != 0) tela_.SeqCategoriaEntrada = Variant(Categoria());

  const TDateTime hoje = DateOf(Now());
  if (Trim(tela_.edt_Data->Text()).empty())
    Falha(tela_.edt_Data, " - Operação não realizada! Data Entrada deve ser informada.");
  if (DateOf(tela_.edt_Data->Date()) > hoje)
    Falha(tela_.edt_Data, " - Operação não realizada! Data Entrada não pode ser superior a data atual.");
  if (Trim(tela_.edt_DataEmi->Text()).empty() || DateOf(tela_.edt_DataEmi->Date()) > hoje)
    Falha(tela_.edt_DataEmi,
          " - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.");
  if (Categoria() == 0)
    Falha(tela_.edt_CategoriaEntrada, " - Operação não realizada! Categoria de Entrada deve ser informada.");
  if (tela_.gbOrdemCompra->Visible && ObrigaOrdemCompra(Categoria()) && tela_.RxMemoryOrdemCompra.IsEmpty())
    Falha(nullptr,
          " - Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria Informada é Obrigatório.");
  if (tela_.contrato_despesa == 1) {
    if (StrToIntDef(Trim(tela_.edtContrato->Text()), 0) == 0)
      Falha(nullptr,
            " - Operação não realizada! Contrato de Despesa deve ser preenchido, pois na Categoria Informada é "
            "Obrigatório.");
    if (tela_.edtDataVencimento->Date() < tela_.edt_Data->Date())
      Falha(nullptr,
            " - Operação não realizada! A data de entrada da nota não pode ser maior que a data de vencimento da "
            "parcela do título do contrato!");
  }
  if (tela_.ordem_compra_animais == 1 && tela_.RxMemoryOcAnimais.IsEmpty())
    Falha(nullptr,
          " - Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois na Categoria Informada "
          "é Obrigatório.");
  if (tela_.solicita_boletim_ocorrencia == 1 && tela_.RxMemoryBO.IsEmpty())
    Falha(nullptr,
          " - Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na Categoria Informada é "
          "Obrigatório.");
  data::MemoryDataSet& titulos = tela_.RxMTitulos;
  if (titulos.Active() && !titulos.IsEmpty() && titulos.FieldByName("Fornecedor").AsFloat() != tela_.codFornecNf) {
    const std::string pergunta =
        "O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\r"
        "Deseja realmente importar a nota, sendo o fornecedor do título diferente do fornecedor da nota?";
    // Asked also while the screen is driven without being shown.
    if (MessageDlg(pergunta, mtConfirmation, mbYesNo) == mrNo) throw Exception(" - Operação não realizada!");
  }
  if (CTe()) VerificaDocumentosRelacionados();
  // What the clerk must answer or the store must say is asked before the write lock is taken: a
  // key booked since the screen opened is told first, rather than asked about as a look-alike.
  VerificaChaveNaoLancada(tela_.CodigoEmpresa, Chave());
  VerificaChaveNoRepositorio(tela_.CodigoEmpresa, Chave(), tela_.Especie, tela_.DataEmissao);
  ConfirmaSemelhante();
}

bool GravacaoImportacao::NotaPropriaDeSaida(const std::string& chave) const {
  data::Query nota;
  nota.SQL.SetText(
      "SELECT N.ID_NOTA_FISCAL FROM KORVA_NFE.NOTA_FISCAL N WHERE N.CHAVE_ACESSO = :CHAVE_ACESSO "
      "AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N.TIPO_DOCUMENTO = 1");
  nota.ParamByName("CHAVE_ACESSO").SetAsString(chave);
  nota.ParamByName("CODIGO_EMPRESA").SetAsFloat(tela_.CodigoEmpresa);
  nota.Open();
  return !nota.IsEmpty();
}

void GravacaoImportacao::VerificaDocumentosRelacionados() {
  data::MemoryDataSet& documentos = tela_.RxMemoryDocRelacionados;
  if (!documentos.Active()) return;
  data::Query& busca = tela_.Q_BuscaNotaEntrada;
  for (documentos.First(); !documentos.Eof(); documentos.Next()) {
    const std::string chave = documentos.FieldByName("chaveacesso").AsString();
    busca.Close();
    busca.ParamByName("CODIGO_EMPRESA").SetAsFloat(tela_.CodigoEmpresa);
    busca.ParamByName("CHAVE_ACESSO_NFE").SetAsString(chave);
    busca.Open();
    // A freight the company pays as the sender carries the company's own outbound notes, which
    // are no inbound invoices to enter first: they are recorded as the outbound notes they are.
    if (busca.IsEmpty() && NotaPropriaDeSaida(chave)) continue;
    if (busca.IsEmpty()) {
      Erro("Atenção! Não foi encontrada a Nota de Entrada correspondente a Nota informada em \"Documentos "
           "Referenciados\"!\rChave de acesso: " +
           chave + "\rÉ necessário fazer a entrada dessa nota primeiro.");
      Abort();
    }
    if (busca.FieldByName("SITUACAO").AsString() != "F") {
      Erro("Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos Referenciados\" não está "
           "\"FECHADA\"!\rChave de acesso: " +
           chave + "\rÉ necessário fechar essa nota primeiro.");
      Abort();
    }
  }
}

void GravacaoImportacao::VerificaGrade() {
  data::MemoryDataSet& grade = tela_.RxMemoryData;
  grade.SetIndexFieldNames("ProdutoPara;AgruparMaterial");
  const struct {
    const char* campo;
    const char* mensagem;
  } obrigatorios[] = {
      {"ProdutoPara", " - Existe campo Para do produto que deve ser informado."},
      {"CfopPara", " - Existe campo Para do CFOP que deve ser informado."},
      {"IcmsPara", " - Existe campo Para do ICMS que deve ser informado."},
      {"IpiPara", " - Existe campo Para do IPI que deve ser informado."},
      {"CofinsPara", " - Existe campo Para do Pis/Cofins que deve ser informado."},
  };
  for (grade.First(); !grade.Eof(); grade.Next()) {
    if (grade.FieldByName("AgruparMaterial").AsString() != "1") {
      for (const auto& obrigatorio : obrigatorios)
        if (Vazio(grade.FieldByName(obrigatorio.campo))) throw Exception(obrigatorio.mensagem);
      tela_.ValidaDirecaoCFOP();
    }
    if (tela_.vRealizaApontamentoRetornoNotaRemessa == 1 && grade.FieldByName("SequencialNotaSaida").IsNull())
      throw Exception(" - Existe campo Nota Remessa que deve ser informado.");
  }
}

void GravacaoImportacao::VerificaEntidade() {
  const Variant entidade(tela_.IdEntidade);
  if (!Devolucao()) {
    const Variant fornecedor =
        Primeiro("SELECT CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID_ENTIDADE", "ID_ENTIDADE",
                 entidade);
    if (fornecedor.IsNullOrEmpty()) {
      tela_.codFornec = 0;
      throw Exception(" - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.");
    }
    tela_.codFornec = fornecedor.AsDouble();
    tela_.codigo_fornecedor = fornecedor.AsDouble();
  } else {
    codigoCliente_ = Primeiro("SELECT CODIGO_CLIENTE FROM KORVA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE",
                              "ID_ENTIDADE", entidade);
    if (codigoCliente_.IsNullOrEmpty())
      throw Exception(" - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.");
  }
  if (EntidadeAtiva(tela_.IdEntidade) == 0)
    throw Exception(" - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades!");
}

double GravacaoImportacao::GravaCabecalho() {
  const double nota = ProximoValorSequencia("korva_mat.SQ_NOTA_ENTRADA");
  if (F_Nota_Entrada_Detalhe_Novo != nullptr && EntregaNotaImportada.SequenceNotaEntradaImportacao)
    EntregaNotaImportada.SequenceNotaEntradaImportacao(nota);

  data::Query insere;
  insere.Name = "Q_InsereNotaEntrada";
  insere.SQL.SetText(kSqlInsereNotaEntrada);
  const auto p = [&insere](const char* nome) -> data::Param& { return insere.ParamByName(nome); };
  const bool devolucao = Devolucao();
  const bool servico = tela_.vCategoriaServico != 0;
  const std::string& especie = tela_.Especie;

  p("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
  p("CODIGO_FORNECEDOR").SetValue(devolucao ? Variant::Null() : Variant(tela_.codFornec));
  p("CODIGO_CLIENTE").SetValue(devolucao ? codigoCliente_ : Variant::Null());
  p("CODIGO_EMPRESA").SetAsFloat(tela_.CodigoEmpresa);
  p("NOTA_ENTRADA").SetAsString(tela_.NumeroNota);
  p("SERIE").SetAsString(tela_.Serie);
  p("ESPECIE").SetAsString(EspecieNota());
  p("DATA_EMISSAO").SetAsDateTime(DateOf(tela_.edt_DataEmi->Date()));
  p("DATA_ENTRADA").SetAsDateTime(tela_.edt_Data->Date());
  p("DESPESAS_ACESSORIAS").SetAsFloat(NumeroOuZero(tela_.DespesasAcessorias));
  p("VALOR_TOTAL").SetAsFloat(NumeroOuZero(tela_.ValorTotal));
  p("DESCONTOS").SetAsFloat(NumeroOuZero(tela_.Descontos));
  // A CT-e's value is the value of its service, whatever its category, as the earlier screens
  // write it: the invoice's total is rebuilt from its products and services when it is closed.
  p("TOTAL_PRODUTOS").SetAsFloat(servico || CTe() ? 0 : NumeroOuZero(tela_.TotalProdutos));
  p("SENHA").SetAsFloat(ProximoValorSequencia("korva_mat.SQ_SENHA_NOTA"));
  p("VALOR_IPI").SetAsFloat(NumeroOuZero(tela_.ValorIPINota));
  p("FRETE").SetAsFloat(NumeroOuZero(tela_.ValorFrete));
  p("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(tela_.SeqCategoriaEntrada);
  p("USUARIO").SetAsString(UsuarioAtual());
  p("TIPO_FRETE").SetAsString(CTe() || Trim(tela_.DocXML.Texto("infNFe/transp/modFrete")) == "0" ? "C" : "F");
  p("PESO_BRUTO").SetAsFloat(NumeroOuZero(tela_.PesoBruto));
  p("PESO_LIQUIDO").SetAsFloat(NumeroOuZero(tela_.PesoLiquido));
  p("ESPECIE_VOLUMES").SetAsString(tela_.EspVol);
  p("DATA_LIVRO").SetAsDateTime(DateOf(tela_.edt_Data->Date()));
  p("SUBSTITUICAO_ICMS").SetAsFloat(NumeroOuZero(tela_.SubstituicaoICMS));
  p("UF").SetAsString(tela_.UF);
  p("VALOR_SERVICO").SetAsFloat(CTe() ? NumeroOuZero(tela_.valorServico) : servico ? NumeroOuZero(tela_.TotalProdutos) : 0);
  p("PLACA_VEICULO").SetAsString(tela_.PlacaTransporte);
  p("CHAVE_ACESSO_NFE").SetAsString(Chave());
  p("UF_PLACA").SetAsString(tela_.UFTransportadora);

  data::Query modelo;
  modelo.Name = "Q_ModeloDocumento";
  modelo.SQL.SetText(kSqlModeloDocumento);
  modelo.ParamByName("CODIGO").SetAsString(especie);
  modelo.Open();
  p("ID_MODELO_DOCUMENTO_EFD").SetValue(modelo.IsEmpty() ? Variant::Null()
                                                         : modelo.FieldByName("ID_MODELO_DOCUMENTO_EFD").AsVariant());
  const std::string codigoModelo = modelo.IsEmpty() ? std::string() : modelo.FieldByName("CODIGO").AsString();
  Variant tipoLigacao = Variant::Null(), grupoTensao = Variant::Null();
  if (codigoModelo == "06" || codigoModelo == "28" || codigoModelo == "29") {
    data::Query& parametros = tela_.Q_ParametrosMateriais;
    if (!parametros.Active()) {
      parametros.ParamByName("CODIGO_EMPRESA").SetAsFloat(tela_.CodigoEmpresa);
      parametros.Open();
    }
    if (!parametros.IsEmpty()) {
      tipoLigacao = parametros.FieldByName("CODIGO_TIPO_LIGACAO").AsVariant();
      grupoTensao = parametros.FieldByName("CODIGO_GRUPO_TENSAO").AsVariant();
    }
  }
  p("CODIGO_TIPO_LIGACAO").SetValue(tipoLigacao);
  p("CODIGO_GRUPO_TENSAO").SetValue(grupoTensao);
  const auto cidade = [](const std::string& ibge) {
    return Trim(ibge).empty() ? Variant::Null() : Primeiro(kSqlCidadeIbge, "CODIGO_MUNICIPIO_IBGE", Variant(Trim(ibge)));
  };
  p("ORIGEM_FRETE").SetValue(cidade(tela_.cMunicipioOrigem));
  p("DESTINO_FRETE").SetValue(cidade(tela_.cMunicipioDestino));
  p("ID_MODALIDADE_TRANSPORTE")
      .SetValue(tela_.vIdModalidadeTransporte >= 1 ? Variant(tela_.vIdModalidadeTransporte) : Variant::Null());
  const bool contrato = tela_.contrato_despesa == 1;
  p("ID_CONTRATO").SetValue(contrato ? Variant(StrToIntDef(Trim(tela_.edtContrato->Text()), 0)) : Variant::Null());
  if (contrato)
    p("VENCIMENTO_PARCELA").SetAsDateTime(tela_.edtDataVencimento->Date());
  else
    p("VENCIMENTO_PARCELA").SetValue(Variant::Null());
  insere.ExecSQL();
  return nota;
}

void GravacaoImportacao::NaTransacao() {
  // Under the write lock: another clerk may have imported the same document since it was opened.
  VerificaChaveNaoLancada(tela_.CodigoEmpresa, Chave());
  for (data::MemoryDataSet* pendente : {&tela_.RxMemoryData, &tela_.RxMDistribuicaoCusto})
    if (pendente->State() == data::dsEdit || pendente->State() == data::dsInsert) pendente->Post();
  tela_.RxMDistribuicaoCusto.SetFiltered(false);
  parcelasAntes_ = tela_.RxMDistribuicaoCusto.RecordCount();
  VerificaGrade();
  Roda(EtapasGravacaoV3.geraDistribuicao);
  Roda(EtapasGravacaoV3.testeTotalTitulos);
  VerificaEntidade();
}

void GravacaoImportacao::DescartaParcelasGeradas() {
  if (parcelasAntes_ < 0) return;
  data::MemoryDataSet& parcelas = tela_.RxMDistribuicaoCusto;
  if (parcelas.State() == data::dsEdit || parcelas.State() == data::dsInsert) parcelas.Cancel();
  parcelas.SetFiltered(false);
  // Generated shares are appended after those the user gave.
  while (parcelas.RecordCount() > parcelasAntes_) {
    parcelas.Last();
    parcelas.Delete();
  }
  // The distribution box shows the current line's shares again.
  tela_.RxMemoryDataAfterScroll();
}

void GravacaoImportacao::GravaArquivoXML(double nota) {
  // The callers put the document as one entry: its text is that entry, without the line break
  // the list adds after it.
  std::string texto = tela_.XMLDocument1->XML.Text();
  if (texto.size() >= 2 && texto.compare(texto.size() - 2, 2, "\r\n") == 0) texto.resize(texto.size() - 2);
  // The whole document is kept, however long: a cut text could no longer be read.
  data::Query grava;
  grava.Name = "Q_GravaXML";
  grava.SQL.SetText(kSqlGravaXML);
  grava.ParamByName("ARQUIVO_XML").SetAsString(texto);
  grava.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
  grava.ExecSQL();
}

void GravacaoImportacao::AposCommit(double nota, TObject* Sender) {
  TF_Nota_Entrada_Novo* lista = F_Nota_Entrada_Novo;
  if (lista == nullptr) return;
  TF_Nota_Entrada_Detalhe_Novo* detalhe = lista->Detalhe();
  if (!ImportacaoSemTela) {
    tela_.pnlGerandoNota->Left = (tela_.Width - tela_.pnlGerandoNota->Width) / 2;
    tela_.pnlGerandoNota->Top = (tela_.Height - tela_.pnlGerandoNota->Height) / 2;
    tela_.pnlGerandoNota->Visible = true;
    tela_.pnlGerandoNota->Repaint();
  }
  struct EscondePainel {
    TPanel* painel;
    ~EscondePainel() { painel->Visible = false; }
  } esconde{tela_.pnlGerandoNota};
  if (EntregaNotaImportada.SequenceNotaEntradaImportacao) EntregaNotaImportada.SequenceNotaEntradaImportacao(nota);
  data::Query& notas = lista->Q_Nota_Entrada;
  notas.Close();
  notas.ParamByName("ELIMINAR_FILTRO_DATA").SetAsInteger(1);
  for (const char* situacao : {"ABERTA", "DIVERGENTE", "FECHADA", "ADVERTENCIA", "CANCELADA", "DENEGADA"})
    notas.ParamByName(situacao).SetAsString("S");
  notas.ParamByName("CODIGO_EMPRESA").SetAsFloat(tela_.CodigoEmpresa);
  notas.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
  notas.Open();
  if (detalhe != nullptr) detalhe->MainTable = &notas;
  // The detail closes the new invoice as an import: what it would ask, it raises or records.
  vImportacaoXML = true;
  try {
    if (!EntregaNotaImportada.b_conferir_notaClick)
      throw Exception("Fechamento da nota de entrada importada não disponível.");
    // Closing a row the browser does not hold would check and write an empty invoice.
    if (notas.IsEmpty() || notas.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat() != nota)
      throw Exception("Nota de entrada importada não encontrada na lista de notas de entrada.");
    EntregaNotaImportada.b_conferir_notaClick(Sender);
  } catch (const std::exception&) {
    // The invoice stays written and open; the outcome message tells the user.
    ImportadaComInconsistencia = true;
  }
}

void GravacaoImportacao::Executa(TObject* Sender) {
  const std::string ausentes = EtapasGravacaoAusentes(EtapasGravacaoV3);
  if (!ausentes.empty()) throw Exception(ausentes);
  VerificacoesIniciais();
  tela_.CodigosFornecedorCortados.clear();

  data::Database& banco = data::DatabaseByName("Data_Base");
  if (!banco.InTransaction()) banco.StartTransaction();
  // A refusal of a row being written is read once the import is undone.
  const NoticesAfterTransaction avisos(banco);
  try {
    NaTransacao();
    const double nota = GravaCabecalho();
    Roda(EtapasGravacaoV3.verificaOrdemCompraDireta);
    Roda(EtapasGravacaoV3.vinculosAnimaisBoletins, nota);
    Roda(EtapasGravacaoV3.codigosFornecedor, nota);
    Roda(EtapasGravacaoV3.itens, nota);
    Roda(EtapasGravacaoV3.distribuicaoOrdens, nota);
    Roda(EtapasGravacaoV3.titulos, nota);
    Roda(EtapasGravacaoV3.documentosRelacionados, nota);
    data::Query atualiza;
    atualiza.SQL.SetText(
        "BEGIN\n  KORVA_PCP.PKG_ORDEM_TRANSFERENCIA.ATUALIZA_QTDE_CX_NOTA_ENTRADA(:P_SEQUENCIAL_NOTA_ENTRADA);\nEND;");
    atualiza.ParamByName("P_SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota);
    atualiza.ExecSQL();
    // The XML goes with the invoice in its transaction: a failure to store it leaves no invoice
    // behind that was reported as not imported.
    if (F_Nota_Entrada_Novo != nullptr) GravaArquivoXML(nota);

    ImportadaComInconsistencia = false;
    if (EntregaNotaImportada.NotaImportada) EntregaNotaImportada.NotaImportada();
    if (banco.InTransaction()) banco.Commit();

    AposCommit(nota, Sender);
    if (!ImportacaoSemTela) {
      if (ImportadaComInconsistencia)
        MessageBox("Documento " + tela_.NumeroNota + " - Importado com inconsistências!", "Atenção",
                   MB_OK | MB_ICONWARNING);
      else
        MessageBox("Documento " + tela_.NumeroNota + " - Dados Importados com sucesso.", "Informação",
                   MB_OK | MB_ICONINFORMATION);
      AvisaCodigosCortados(tela_.CodigosFornecedorCortados);
    } else if (ImportadaComInconsistencia) {
      throw Exception("Multi CTe importado com inconsistências");
    }
    // The clerk who imported the document goes on in its invoice; an import driven without the
    // screen (a batch of CT-e) goes on with its next document instead of waiting on a detail.
    if (!ImportacaoSemTela && F_Nota_Entrada_Novo != nullptr && F_Nota_Entrada_Novo->Detalhe() != nullptr)
      F_Nota_Entrada_Novo->Detalhe()->AlteraRegistro(F_Nota_Entrada_Novo->Q_Nota_Entrada);
  } catch (const std::exception& erro) {
    if (banco.InTransaction()) {
      banco.Rollback();
      DescartaParcelasGeradas();
    }
    throw Exception("Erro ao importar nota " + tela_.NumeroNota + " - " + erro.what());
  }
  if (F_Nota_Entrada_DE_PARA_Produtos_V3_Novo != nullptr) F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->Close();
}

}  // namespace

std::string EtapasGravacaoAusentes(const TEtapasGravacaoV3& etapas) {
  const struct {
    bool presente;
    const char* nome;
  } lista[] = {
      {static_cast<bool>(etapas.geraDistribuicao), "Geração da distribuição financeira da importação"},
      {static_cast<bool>(etapas.testeTotalTitulos), "Conferência do total dos títulos da importação"},
      {static_cast<bool>(etapas.verificaOrdemCompraDireta), "Verificação das ordens de compra da importação"},
      {static_cast<bool>(etapas.vinculosAnimaisBoletins),
       "Vínculo das ordens de compra de animais e dos boletins de ocorrência da importação"},
      {static_cast<bool>(etapas.codigosFornecedor), "Gravação dos códigos de produto do fornecedor"},
      {static_cast<bool>(etapas.itens), "Gravação dos itens da nota importada"},
      {static_cast<bool>(etapas.distribuicaoOrdens),
       "Gravação da distribuição financeira e das ordens de compra da importação"},
      {static_cast<bool>(etapas.titulos), "Gravação dos títulos a pagar da importação"},
      {static_cast<bool>(etapas.documentosRelacionados), "Gravação dos documentos referenciados da importação"},
  };
  std::string mensagem;
  for (const auto& etapa : lista) {
    if (etapa.presente) continue;
    if (mensagem.empty()) mensagem = "Operação não realizada! Nada foi gravado.";
    mensagem += std::string("\r") + etapa.nome + " não disponível.";
  }
  return mensagem;
}

void AnexaGravacaoImportacaoV3(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
  tela.etapas.grava = [&tela] { GravacaoImportacao(tela).Executa(&tela); };
}

}  // namespace korva::purchasing
