// The inbound-invoice browser: the rules of the invoice header it owns — the defaults of a new
// invoice, the checks before every post (in their order: each failed check shows its message and
// aborts the post, leaving the invoice in edit or insert with nothing written), what follows a
// post, the guard before a delete and the origin of a complement invoice.
#include <cmath>
#include <memory>
#include <set>

#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/korva_session_facts.h"
#include "frame/fiscal_helpers.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_cabecalho_queries.h"
#include "purchasing/inbound/nota_entrada_semelhante.h"

namespace korva::purchasing {

namespace {

constexpr int kPaisSerieA = 598;
constexpr int kPaisTimbrado = 5860;
constexpr int kSerieProdutorMinima = 920;
constexpr int kSerieProdutorMaxima = 969;
constexpr const char* kAdvertencia = ".:: Advertência ::.";

[[noreturn]] void Recusa(const std::string& mensagem, TMsgDlgType tipo = mtError) {
  MessageDlg(mensagem, tipo, {mbOK});
  Abort();
}

[[noreturn]] void RecusaAdvertencia(const std::string& mensagem) {
  MessageBox(mensagem, kAdvertencia, MB_OK | MB_ICONWARNING);
  Abort();
}

void Foca(TWinControl* controle) {
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

bool Vazio(const data::Field& campo) { return Trim(campo.AsString()).empty(); }

// A whole number as the messages show it.
std::string Numero(const data::Field& campo) { return campo.IsNull() ? std::string() : FloatToStr(campo.AsFloat()); }

}  // namespace

bool TF_Nota_Entrada_Novo::DetalheVisivel() const { return detalhe_->Visible || detalhe_->IsModal(); }

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterInsert(data::DataSet& nota) {
  nota.FieldByName("TIPO_FRETE").SetAsString("C");
  nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(ValorSQL(kSqlProximaNotaEntrada));
  if (!Q_Empresa.Active()) Q_Empresa.Open();
  const double empresa = Q_Empresa.FieldByName("CODIGO_EMPRESA").AsFloat();
  nota.FieldByName("CODIGO_EMPRESA").SetAsFloat(empresa != 0 ? empresa : EmpresaAtual().AsDouble());
  const auto dados = ConsultaSQL(kSqlEmpresaPais, {{"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()}});
  nota.FieldByName("RAZAO_SOCIAL_EMPRESA").SetValue(dados->FieldByName("RAZAO_SOCIAL").Value());
  nota.FieldByName("UF_EMPRESA").SetValue(dados->FieldByName("UF").Value());
  nota.FieldByName("CODIGO_PAIS").SetValue(dados->FieldByName("CODIGO_PAIS").Value());
  if (dados->FieldByName("CODIGO_PAIS").AsInteger() == kPaisSerieA) nota.FieldByName("SERIE").SetAsString("A");
  nota.FieldByName("CONFERIDA").SetAsString("N");
  nota.FieldByName("DATA_ENTRADA").SetAsDateTime(DateOf(DataServidor()));
  nota.FieldByName("SENHA").SetAsFloat(ProximoValorSequencia("korva_Mat.SQ_Senha_Nota"));
  for (const char* campo : {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_SERVICO"})
    nota.FieldByName(campo).SetAsFloat(0);
  nota.FieldByName("SITUACAO").SetAsString("A");
  nota.FieldByName("DESCRICAO_SITUACAO").SetAsString("ABERTA");
  nota.FieldByName("ORIGEM").SetAsString("M");
  nota.FieldByName("TRANSFERENCIA").SetAsInteger(0);
  nota.FieldByName("CODIGO_INDICE").SetAsInteger(1);
  nota.FieldByName("IMPORTADA").SetAsInteger(0);
  nota.FieldByName("TIPO_DOCUMENTOS_RELACIONADOS").SetAsString("NE");
  for (const char* campo : {"RATEIO_MANUAL", "VOUCHER", "VOUCHER_UTILIZADO"}) nota.FieldByName(campo).SetAsInteger(0);
  detalhe_->HabilitaFornecedorOuCliente(0);
}

std::string TF_Nota_Entrada_Novo::DocumentoRemetente() {
  data::DataSet& nota = Q_Nota_Entrada;
  if (!nota.FieldByName("ID_PROPRIEDADE_RURAL").IsNull()) {
    const auto propriedade =
        ConsultaSQL(kSqlDocumentoPropriedade, {{"ID_PROPRIEDADE_RURAL", nota.FieldByName("ID_PROPRIEDADE_RURAL").Value()}});
    if (!Vazio(propriedade->FieldByName("CNPJ_PROPRIEDADE"))) return propriedade->FieldByName("CNPJ_PROPRIEDADE").AsString();
    if (!Vazio(propriedade->FieldByName("DOCUMENTO_PECUARISTA")))
      return propriedade->FieldByName("DOCUMENTO_PECUARISTA").AsString();
    return OnlyDigits(propriedade->FieldByName("CPF_CNPJ").AsString());
  }
  if (!nota.FieldByName("CODIGO_FORNECEDOR").IsNull()) return nota.FieldByName("CGC_FORNECEDOR").AsString();
  return nota.FieldByName("CGC_CLIENTE").AsString();
}

bool ConfirmaNotaSemelhante(const NotaSemelhante& nota) {
  const Variant semelhantes = ValorSQL(kSqlNotaSemelhante, {{"CODIGO_EMPRESA", nota.empresa},
                                                            {"CODIGO_PARTE", nota.parte},
                                                            {"FORNECEDOR", Variant(nota.fornecedor ? 1 : 0)},
                                                            {"NOTA_ENTRADA", Variant(nota.numero)},
                                                            {"SERIE", nota.serie},
                                                            {"ESPECIE", nota.especie},
                                                            {"ORIGEM", nota.origem},
                                                            {"SEQUENCIAL_NOTA_ENTRADA", nota.sequencial},
                                                            {"ID_PROPRIEDADE_RURAL", nota.propriedade}});
  return semelhantes.AsInteger() == 0 ||
         MessageDlg("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em "
                    "maiúsculo ou minúsculo no campo \"Espécie\".\rDeseja realmente gravar essa Nota Fiscal?",
                    mtConfirmation, mbYesNo) != mrNo;
}

void TF_Nota_Entrada_Novo::VerificaNotaSemelhante(data::DataSet& nota) {
  // The import that writes the invoice asked before it wrote anything: neither its own writes and
  // closing nor a later save of the imported invoice (whose header is kept as imported) ask
  // again, when "Não" could no longer undo the import.
  if (vImportacaoXML) return;
  if (nota.State() != data::dsInsert && nota.FieldByName("IMPORTADA").AsInteger() == 1) return;
  const bool fornecedor = !nota.FieldByName("CODIGO_FORNECEDOR").IsNull();
  if (!ConfirmaNotaSemelhante({.empresa = nota.FieldByName("CODIGO_EMPRESA").Value(),
                               .parte = nota.FieldByName(fornecedor ? "CODIGO_FORNECEDOR" : "CODIGO_CLIENTE").Value(),
                               .fornecedor = fornecedor,
                               .numero = nota.FieldByName("NOTA_ENTRADA").AsFloat(),
                               .serie = nota.FieldByName("SERIE").Value(),
                               .especie = nota.FieldByName("ESPECIE").Value(),
                               .origem = nota.FieldByName("ORIGEM").Value(),
                               .sequencial = nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value(),
                               .propriedade = nota.FieldByName("ID_PROPRIEDADE_RURAL").Value()}))
    Abort();
}

void TF_Nota_Entrada_Novo::VerificaPartesAtivas(data::DataSet& nota) {
  const struct {
    const char* codigo;
    const char* nome;
    const char* tabela;
    const char* chave;
    const char* mensagem;
  } partes[] = {
      {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "korva_mat.fornecedor", "codigo_fornecedor",
       "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "korva_fin.cliente", "codigo_cliente",
       "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", "korva_ven.transportadora", "sequencial_transportadora",
       "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
      {"CODIGO_FUNCIONARIO", "NOME", "korva_rh.funcionario", "codigo_funcionario",
       "Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
  };
  for (const auto& parte : partes) {
    const data::Field& codigo = nota.FieldByName(parte.codigo);
    if (codigo.IsNull() || codigo.AsFloat() == 0 || Vazio(nota.FieldByName(parte.nome))) continue;
    const Variant entidade = BuscaValor(parte.tabela, "id_entidade", parte.chave, "", codigo.Value());
    if (EntidadeAtiva(entidade.IsNullOrEmpty() ? 0 : entidade.AsDouble()) != 1) Recusa(parte.mensagem);
  }
}

void TF_Nota_Entrada_Novo::VerificaChaveAcesso(data::DataSet& nota) {
  TF_Nota_Entrada_Detalhe_Novo& d = *detalhe_;
  const Variant eletronico =
      ValorSQL(kSqlModeloEletronico, {{"ID_MODELO_DOCUMENTO_EFD", nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").Value()}});
  const bool obrigatoria = d.DBEditChaveAcesso->Enabled && !eletronico.IsNullOrEmpty() && eletronico.AsInteger() == 1;
  if (!obrigatoria) {
    nota.FieldByName("CHAVE_ACESSO_NFE").Clear();
    return;
  }
  const std::string chave = OnlyDigits(nota.FieldByName("CHAVE_ACESSO_NFE").AsString());
  if (chave.empty()) {
    Foca(d.DBEditChaveAcesso);
    Recusa("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!", mtWarning);
  }
  const std::string serie = Trim(nota.FieldByName("SERIE").AsString());
  if (!IsDigits(serie)) {
    Foca(d.DBEditSerie);
    Recusa("Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!", mtWarning);
  }
  const std::string uf = nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString();
  const auto estado = ConsultaSQL(kSqlOrgaoSefaz, {{"UF", Variant(uf)}});
  if (estado->IsEmpty())
    Recusa("Estado (" + uf + ") Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor "
           "Verifique o Cadastro!",
           mtWarning);
  const int orgao = estado->FieldByName("CODIGO_ORGAO_SEFAZ").AsInteger();
  if (orgao == 0)
    Recusa("É Necessário informar o Código do Orgão Sefaz para o Estado " + uf +
               ", Esse Código deve ser informado no Cadastro de estado!",
           mtWarning);
  const std::string cnpjEmpresa = TodasEmpresas() ? std::string() : OnlyDigits(Q_Empresa.FieldByName("CNPJ").AsString());
  const std::string resposta = ValidaChaveAcesso(
      chave, orgao, OnlyDigits(DocumentoRemetente()), nota.FieldByName("DATA_EMISSAO").AsDateTime(),
      StrToIntDef(nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString(), 0), std::stoi(serie),
      static_cast<int>(nota.FieldByName("NOTA_ENTRADA").AsFloat()), cnpjEmpresa);
  if (resposta.empty()) return;
  MessageDlg(resposta, mtWarning, {mbOK});
  // An import without screen records the invoice all the same.
  if (DetalheVisivel()) {
    Foca(d.DBEditChaveAcesso);
    Abort();
  }
}

void TF_Nota_Entrada_Novo::VerificaRecepcao(data::DataSet& nota) {
  const auto categoria = ConsultaSQL(kSqlCategoriaCabecalho, {{"SEQUENCIAL_CATEGORIA_ENTRADA",
                                                            nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}});
  if (categoria->IsEmpty()) return;
  const bool devolucao = categoria->FieldByName("DEVOLUCAO").AsInteger() == 1;
  if (vFluxoEntrada == "EN" && !devolucao) {
    TRetornoNFOrigem identidade;
    identidade.codigo_empresa = nota.FieldByName("CODIGO_EMPRESA").AsFloat();
    identidade.sequencial_nota_entrada = nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    identidade.cod_cli_for = nota.FieldByName("CODIGO_FORNECEDOR").AsFloat();
    identidade.devolucao = 0;
    identidade.Nota_Entrada = nota.FieldByName("NOTA_ENTRADA").AsFloat();
    identidade.Serie = nota.FieldByName("SERIE").AsString();
    identidade.Nota_Complemento = nota.FieldByName("NOTA_COMPLEMENTO").AsFloat();
    identidade.Serie_Complemento = nota.FieldByName("SERIE_COMPLEMENTO").AsString();
    if (categoria->FieldByName("NOTA_COMPLEMENTO").AsInteger() == 1) identidade = BuscaNFOrigem(identidade);
    const bool recebida = !ConsultaSQL(kSqlRecepcaoNota, {{"NOTA_FISCAL", Variant(identidade.Nota_Entrada)},
                                                       {"SERIE", Variant(identidade.Serie)},
                                                       {"CODIGO_FORNECEDOR", Variant(identidade.cod_cli_for)}})
                               ->IsEmpty();
    const bool atualizaEstoque = categoria->FieldByName("ATUALIZA_ESTOQUE_ENTRADA").AsString() == "S";
    if (atualizaEstoque && recebida && categoria->FieldByName("SOLICITA_NUMERO_RECEPCAO").AsInteger() == 1 &&
        nota.FieldByName("ID_RECEPCAO_PRODUTO").IsNull())
      Recusa("Não existe recepção para esta nota. É necessário recepcionar a mercadoria.");
    if (!atualizaEstoque && recebida)
      Recusa("A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção para esta nota.\rNão é "
             "possível gravar a nota.");
  }
  if (categoria->FieldByName("SOLICITA_NUMERO_RECEPCAO").AsInteger() == 1 && nota.FieldByName("ID_RECEPCAO_PRODUTO").IsNull())
    Recusa("A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta nota.\rInforme uma "
           "Recepção!");
}

void TF_Nota_Entrada_Novo::VerificaPlanoContas(data::DataSet& nota) {
  if (detalhe_->plano_contas_unificado != 1) return;
  const Variant empresa = nota.FieldByName("CODIGO_EMPRESA").Value();
  const Variant empenho = nota.FieldByName("CODIGO_EMPENHO").Value();
  const auto conta = ConsultaSQL(kSqlContaContabilCabecalho, {{"CODIGO_EMPENHO", empenho}, {"CODIGO_EMPRESA", empresa}});
  if (!conta->IsEmpty()) {
    if (conta->FieldByName("POSSUI_OBJETO_CUSTO").AsInteger() >= 1 &&
        ValorSQL(kSqlObjetoCustoDaConta,
                 {{"CODIGO_OBJETO_CUSTO", nota.FieldByName("CODIGO_OBJETO_CUSTO").Value()},
                  {"CODIGO_CONTA_CONTABIL", conta->FieldByName("CODIGO_CONTA_CONTABIL").Value()}})
                .AsInteger() == 0)
      Recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
    if (conta->FieldByName("POSSUI_CENTRO_CUSTO").AsInteger() == 0) nota.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
  }
  if (!empenho.IsNullOrEmpty() &&
      ValorSQL(kSqlEmpenhoFinanceiro, {{"CODIGO_EMPENHO", empenho}, {"CODIGO_EMPRESA", empresa}}).AsInteger() == 0)
    Recusa("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
           "configurá-la no cadastro de Plano de Contas! ");
}

void TF_Nota_Entrada_Novo::VerificaDatasRecepcaoFisica(data::DataSet& nota, bool possuiRecepcaoFisica) {
  if (possuiRecepcaoFisica) {
    const auto recepcao = ConsultaSQL(kSqlRecepcaoFisica, {{"NOTA_FISCAL", nota.FieldByName("NOTA_ENTRADA").Value()},
                                                        {"SERIE", nota.FieldByName("SERIE").Value()},
                                                        {"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()},
                                                        {"CODIGO_FORNECEDOR", nota.FieldByName("CODIGO_FORNECEDOR").Value()}});
    if (!recepcao->IsEmpty()) {
      const TDateTime dataRecepcao = recepcao->FieldByName("DATA_RECEPCAO").AsDateTime();
      if (nota.FieldByName("DATA_ENTRADA").AsDateTime() != dataRecepcao) {
        const std::string numero = Numero(recepcao->FieldByName("ID_RECEPCAO_PRODUTO"));
        const std::string data = DateToStr(dataRecepcao);
        if (nota.FieldByName("DATA_EMISSAO").AsDateTime() > dataRecepcao)
          Recusa("Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está maior "
                 "que a Data da Recepção Física das mercadorias! Recepção Física no. " + numero + " feita na data: " +
                     data + "! Verifique!",
                 mtWarning);
        if (MessageDlg("Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das mercadorias! "
                       "Recepção Física no. " + numero + " feita na data: " + data +
                           "! Deseja atualizar a Data Entrada da Nota? (S/N)",
                       mtConfirmation, mbYesNo) == mrNo)
          Abort();
        nota.FieldByName("DATA_ENTRADA").SetAsDateTime(dataRecepcao);
      }
    }
  }
  const std::string modelo = nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString();
  const bool transporte = modelo == "57" || modelo == "63" || modelo == "67";
  if (transporte && (nota.State() == data::dsInsert || nota.FieldByName("SITUACAO").OldValue().AsString() != "F")) {
    if (nota.FieldByName("ORIGEM_FRETE").IsNull())
      Recusa("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. Por "
             "favor, verifique!");
    if (nota.FieldByName("DESTINO_FRETE").IsNull())
      Recusa("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Destino. Por "
             "favor, verifique!");
  }
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforePost(data::DataSet& nota) {
  TF_Nota_Entrada_Detalhe_Novo& d = *detalhe_;
  const bool inserindo = nota.State() == data::dsInsert;
  const bool fechada = d.b_conferir_nota->Caption == "&Reabrir Nota";
  // 1.
  if (!nota.FieldByName("IMPORTACAO_QUORIVEL_API").IsNull())
    Recusa("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro "
           "de Manutenção Nota Entrada! ");
  // 2.
  const std::string chave = nota.FieldByName("CHAVE_ACESSO_NFE").AsString();
  // A key whose check failed midway is refused as well: it was never seen authorised.
  const std::string sefaz = Trim(d.ErroChaveAcessoSefaz);
  const bool naoVerificada = sefaz == TF_Nota_Entrada_Detalhe_Novo::kChaveNaoVerificada;
  if ((sefaz == "CANCELADA" || sefaz == "NÃO LOCALIZADA" || naoVerificada) && !Trim(chave).empty())
    Recusa("Não é permitido gravar essa Nota com a Chave de acesso " + chave + " pois ela se encontra com a situação " +
           sefaz + ", na SEFAZ! Por favor,verifique! " + (naoVerificada ? d.MotivoChaveNaoVerificada : ""));
  // 3.
  const std::string serie = Trim(nota.FieldByName("SERIE").AsString());
  if (d.vNFE_Produtor_Rural == 1 && !serie.empty()) {
    const int numeroSerie = IsDigits(serie) && serie.size() < 10 ? std::stoi(serie) : -1;
    if (numeroSerie < kSerieProdutorMinima || numeroSerie > kSerieProdutorMaxima)
      Recusa("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração "
             "nos Parametros Comerciais, aba Faturamento!");
  }
  // 4. The party is the field the party edit shows: the supplier, or the customer of a return.
  if (!vImportacaoXML && nota.FieldByName(d.DBEdit1->DataField()).IsNull())
    Recusa("Informe o " + d.Label1->Caption + " para prosseguir com o cadastro da Nota de Entrada");
  // 5.
  VerificaNotaSemelhante(nota);
  // 6.
  VerificaPartesAtivas(nota);
  // 7.
  if (!fechada && Vazio(nota.FieldByName("CODIGO_MODELO_DOCUMENTO"))) {
    d.PageControl1->SetActivePage(d.TabSheetItens);
    Recusa("É necessário informar o Modelo do Documento na Aba Dados! ");
  }
  // 8.
  const Variant categoriaNota = nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
  const auto categoria = ConsultaSQL(kSqlCategoriaCabecalho, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoriaNota}});
  const bool comCategoria = !categoria->IsEmpty();
  const auto flag = [&categoria](const char* coluna) { return categoria->FieldByName(coluna).AsInteger(); };
  if (comCategoria) {
    if (flag("DEVOLUCAO") != 1) {
      const auto fornecedor =
          ConsultaSQL(kSqlFornecedorAtivo, {{"CODIGO_FORNECEDOR", nota.FieldByName("CODIGO_FORNECEDOR").Value()}});
      if (fornecedor->IsEmpty()) {
        if (DetalheVisivel()) Foca(d.DBEdit1);
        Recusa("Fornecedor inexistente ou inativo!");
      }
      if (!Vazio(fornecedor->FieldByName("FORMA_CALCULO_DIFAL")))
        nota.FieldByName("FORMA_CALCULO_DIFAL").SetValue(fornecedor->FieldByName("FORMA_CALCULO_DIFAL").Value());
    }
    if (flag("ATIVA") == 0 && inserindo) Recusa("Categoria informada não está ativa!");
  }
  // 9.
  VerificaChaveAcesso(nota);
  // 10.
  if (!nota.FieldByName("NOTA_COMPLEMENTO").IsNull() &&
      nota.FieldByName("NOTA_COMPLEMENTO").AsFloat() == nota.FieldByName("NOTA_ENTRADA").AsFloat() &&
      nota.FieldByName("SERIE_COMPLEMENTO").AsString() == nota.FieldByName("SERIE").AsString())
    RecusaAdvertencia("O N° da NF(" + Numero(nota.FieldByName("NOTA_ENTRADA")) + "/" + nota.FieldByName("SERIE").AsString() +
                      ")" + " não pode ser igual ao N° da NF Complementar(" + Numero(nota.FieldByName("NOTA_COMPLEMENTO")) +
                      "/" + nota.FieldByName("SERIE_COMPLEMENTO").AsString() + ")");
  // 11.
  if (d.validar_emissao_compra() &&
      ValorSQL(kSqlOrdemEmitidaDepois, {{"SEQUENCIAL_NOTA_ENTRADA", nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()},
                                        {"DATA_EMISSAO", nota.FieldByName("DATA_EMISSAO").Value()}})
              .AsInteger() > 0)
    Recusa("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !");
  // 12.
  if (inserindo && comCategoria && flag("DEVOLUCAO") == 1)
    nota.FieldByName("ORIGEM").SetAsString(flag("IMPRIME_NOTA_DEVOLUCAO") == 1 ? "D" : "M");
  // 13, 14.
  VerificaRecepcao(nota);
  // 15.
  VerificaPlanoContas(nota);
  // 16.
  if (comCategoria && flag("NOTA_COMPLEMENTO") == 1 && flag("DEVOLUCAO") == 1 && nota.FieldByName("SITUACAO").AsString() == "F" &&
      nota.FieldByName("SITUACAO").OldValue().AsString() != "F" &&
      ValorSQL(kSqlNotaOrigemDevolucao, {{"NOTA_COMPLEMENTO", nota.FieldByName("NOTA_COMPLEMENTO").Value()},
                                         {"SERIE_COMPLEMENTO", nota.FieldByName("SERIE_COMPLEMENTO").Value()},
                                         {"CODIGO_CLIENTE", nota.FieldByName("CODIGO_CLIENTE").Value()}})
              .AsInteger() == 0)
    RecusaAdvertencia("A categoria Informada (" + categoria->FieldByName("DESCRICAO").AsString() +
                      ") é do tipo \"Nota de Complemento\" e necessita da NF de Origem. " + "\r" + "A NF informada (" +
                      Numero(nota.FieldByName("NOTA_COMPLEMENTO")) + "-" + nota.FieldByName("SERIE_COMPLEMENTO").AsString() +
                      ") não existe.");
  // 18.
  if (d.retornaSituacaoNfe(nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat()) == "C")
    nota.FieldByName("SITUACAO").SetAsString("C");
  // 17, 19. The numbering lock and the number of a new note printed here are taken as the note is
  // written, inside the save's transaction: no other clerk takes the same number meanwhile. A
  // changed own number another note holds is refused there.
  const std::string origem = nota.FieldByName("ORIGEM").AsString();
  const bool trava = utiliza_nfe == 1 && tipo_ambiente == 1 && inserindo && origem == "D";
  const bool numera = inserindo && nota.FieldByName("IMPRIME_NOTA").AsInteger() == 1;
  const bool numeroAlterado = inserindo || nota.FieldByName("NOTA_ENTRADA").AsString() !=
                                               nota.FieldByName("NOTA_ENTRADA").OldValue().AsString();
  const bool confereNumero = !numera && numeroAlterado && (origem == "D" || origem == "F");
  if (trava || numera || confereNumero) {
    const std::string tipo = comCategoria && flag("DEVOLUCAO") == 1 ? "DS" : d.vNFE_Produtor_Rural == 1 ? "NEP" : "NE";
    nota.WhenWritten([&d, trava, numera, confereNumero, tipo] {
      if (trava) ExecutaSQL(kSqlTravaNumeracao);
      if (numera) d.ConfirmaNumeroProprio(tipo);
      if (confereNumero) d.RecusaNumeroProprioTomado();
    });
  }
  // 20.
  if (comCategoria && flag("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1 && d.valida_ordem_compra_animais &&
      (!d.qryOrdCompAnimais.Active() || d.qryOrdCompAnimais.IsEmpty()))
    Recusa("A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!");
  // 21.
  if (nota.FieldByName("VALOR_TOTAL").AsFloat() < 0)
    Recusa("O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos Produtos ou "
           "dos Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!",
           mtWarning);
  // 22.
  if (ValorConfig("CODIGO_PAIS_EMPRESA").AsInteger() == kPaisTimbrado && !Vazio(nota.FieldByName("NUMERO_TIMBRADO"))) {
    const auto timbrado = ConsultaSQL(kSqlControleTimbrado, {{"NUMERO_TIMBRADO", nota.FieldByName("NUMERO_TIMBRADO").Value()},
                                                          {"CODIGO_FORNECEDOR", nota.FieldByName("CODIGO_FORNECEDOR").Value()},
                                                          {"CODIGO_CLIENTE", nota.FieldByName("CODIGO_CLIENTE").Value()}});
    if (timbrado->IsEmpty()) Recusa("Número Timbrado inválido ou não cadastrado! Por favor, verifique!");
    nota.FieldByName("ID_CONTROLE_TIMBRADO").SetValue(timbrado->FieldByName("ID_CONTROLE_TIMBRADO").Value());
    nota.FieldByName("DATA_VALIDADE").SetValue(timbrado->FieldByName("DATA_VALIDADE").Value());
  }
  // 23.
  if (d.contrato_despesa == 1 && !nota.FieldByName("ID_CONTRATO").IsNull() &&
      !nota.FieldByName("VENCIMENTO_PARCELA").IsNull() &&
      nota.FieldByName("VENCIMENTO_PARCELA").AsDateTime() < nota.FieldByName("DATA_ENTRADA").AsDateTime())
    Recusa("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do "
           "contrato!");
  // 24.
  if (ValorSQL(kSqlPermissaoCategoria, {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoriaNota}}).AsInteger() == 0)
    Recusa("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!");
  // 25.
  if (!fechada) VerificaDatasRecepcaoFisica(nota, comCategoria && flag("POSSUI_RECEPCAO_FISICA") == 1);
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterPost(data::DataSet& nota) {
  TF_Nota_Entrada_Detalhe_Novo& d = *detalhe_;
  if (!nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").IsNull()) {
    for (TControl* controle : std::initializer_list<TControl*>{d.DBEdit28, d.b_categoria}) {
      controle->Enabled = false;
      controle->Color = clMenu;
    }
  }
  if (!nota.FieldByName("CODIGO_EMPRESA").IsNull()) {
    for (TControl* controle : std::initializer_list<TControl*>{d.DBEdit5, d.b_empresa}) {
      controle->Enabled = false;
      controle->Color = clMenu;
    }
  }
  if (nota.FieldByName("DESCRICAO_SITUACAO").AsString() == "FECHADA" && nota.FieldByName("IMPRIME_NOTA").AsInteger() == 0 &&
      !nota.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").IsNull())
    ExecutaSQL(kSqlBoletimFaturado, {{"ID_BOLETIM", nota.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").Value()}});
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeDelete(data::DataSet& nota) {
  if (ValorSQL(kSqlOrdemCompraDaNota, {{"SEQUENCIAL", nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}}).AsInteger() > 0)
    Recusa("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE EXCLUIR A "
           "NOTA");
}

TRetornoNFOrigem TF_Nota_Entrada_Novo::BuscaNFOrigem(const TRetornoNFOrigem& nota) {
  TRetornoNFOrigem resultado = nota;
  std::set<double> visitadas{nota.sequencial_nota_entrada};
  for (;;) {
    Q_BuscaNFOrigem.Close();
    Q_BuscaNFOrigem.ParamByName("CODIGO_EMPRESA").SetAsFloat(resultado.codigo_empresa);
    Q_BuscaNFOrigem.ParamByName("NOTA_COMPLEMENTO").SetAsFloat(resultado.Nota_Complemento);
    Q_BuscaNFOrigem.ParamByName("SERIE_COMPLEMENTO").SetAsString(resultado.Serie_Complemento);
    Q_BuscaNFOrigem.ParamByName("CLI_FOR").SetAsFloat(resultado.cod_cli_for);
    Q_BuscaNFOrigem.ParamByName("DEVOLUCAO").SetAsInteger(resultado.devolucao);
    Q_BuscaNFOrigem.Open();
    if (Q_BuscaNFOrigem.IsEmpty()) break;
    const double sequencial = Q_BuscaNFOrigem.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    // A chain that comes back to an invoice already seen has no further origin.
    if (!visitadas.insert(sequencial).second) break;
    resultado.sequencial_nota_entrada = sequencial;
    resultado.codigo_empresa = Q_BuscaNFOrigem.FieldByName("CODIGO_EMPRESA").AsFloat();
    resultado.Nota_Entrada = Q_BuscaNFOrigem.FieldByName("NOTA_ENTRADA").AsFloat();
    resultado.Serie = Q_BuscaNFOrigem.FieldByName("SERIE").AsString();
    resultado.Nota_Complemento = Q_BuscaNFOrigem.FieldByName("NOTA_COMPLEMENTO").AsFloat();
    resultado.Serie_Complemento = Q_BuscaNFOrigem.FieldByName("SERIE_COMPLEMENTO").AsString();
    resultado.cod_cli_for = Q_BuscaNFOrigem.FieldByName("COD_CLI_FOR").AsFloat();
    resultado.devolucao = Q_BuscaNFOrigem.FieldByName("DEVOLUCAO").AsInteger();
  }
  Q_BuscaNFOrigem.Close();
  return resultado;
}

}  // namespace korva::purchasing
