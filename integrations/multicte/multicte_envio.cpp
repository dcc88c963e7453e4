// "Envia"/"Reenvia": every authorised or transmitted note of the load list becomes one
// load-integration request; the answer's order and load protocols are stored.
#include "integrations/multicte/f_multicte.h"

namespace korva::integrations {

namespace {

std::string Campo(data::Query& q, const char* nome) { return q.FieldByName(nome).AsString(); }
double Numero(data::Query& q, const char* nome) { return q.FieldByName(nome).AsFloat(); }
long long Inteiro(data::Query& q, const char* nome) { return q.FieldByName(nome).AsInteger(); }

// A load-list number, order number … written without decimals.
std::string NumeroTexto(double valor) { return std::to_string(static_cast<long long>(valor)); }

void Reabre(data::Query& q, const std::string& param, const Variant& valor) {
  q.Close();
  q.ParamByName(param).SetValue(valor);
  q.Open();
}

// Runs a builder step, wrapping its error in the builder's own text.
template <typename F>
void Gera(const std::string& prefixo, F passo) {
  try {
    passo();
  } catch (const std::exception& erro) {
    throw Exception(prefixo + "\r\n" + erro.what() + ")");
  }
}

void Endereco(contratos::ObjetoContrato& endereco, const std::string& bairro, const std::string& cep,
              const std::string& cidade, long long ibge, const std::string& ie, const std::string& logradouro,
              const std::string& numero) {
  endereco.Texto("Bairro", bairro);
  endereco.Texto("CEP", cep);
  contratos::ObjetoContrato& localidade = endereco.NovoObjeto("Cidade");
  localidade.Texto("Descricao", cidade);
  localidade.Inteiro("IBGE", ibge);
  endereco.Texto("InscricaoEstadual", ie);
  endereco.Texto("Logradouro", logradouro);
  endereco.Texto("Numero", numero);
}

// The value of the enumeration at that ordinal; a value outside it fails the builder.
std::string Enumerado(const std::string& enumeracao, long long valor) {
  const std::vector<std::string>& valores = contratos::Contratos().Enum(enumeracao).valores;
  if (valor < 0 || static_cast<size_t>(valor) >= valores.size())
    throw Exception("Valor fora do enumerado: " + std::to_string(valor));
  return valores[static_cast<size_t>(valor)];
}

}  // namespace

void TF_MultiCTe::GeraDestinatario(contratos::ObjetoContrato& pessoa) {
  Gera("Erro na geração do Destinatário. (", [&] {
    data::Query& n = Q_NotasFiscais;
    const std::string tipo = Campo(n, "TIPO_DEST");
    const char letra = tipo.empty() ? ' ' : tipo[0];
    pessoa.Texto("CPFCNPJ", Campo(n, "CNPJ_CPF_DEST"));
    pessoa.Logico("ClienteExterior", letra != 'F' && letra != 'J');
    pessoa.Inteiro("CodigoAtividade", Inteiro(n, "CODIGO_ATIVIDADE_DEST"));
    Endereco(pessoa.NovoObjeto("Endereco"), Campo(n, "BAIRRO_DEST"), Campo(n, "CEP_DEST"), Campo(n, "MUNICIPIO_DEST"),
             Inteiro(n, "CODIGO_MUNICIPIO_DEST"), Campo(n, "INSCRICAO_ESTADUAL_DEST"), Campo(n, "LOGRADOURO_DEST"),
             Campo(n, "NUMERO_DEST"));
    pessoa.Texto("NumeroCartaoCIOT", Campo(n, "NUMERO_CARTAO_CIOT_DEST"));
    pessoa.Texto("RGIE", Campo(n, "INSCRICAO_ESTADUAL_DEST"));
    pessoa.Texto("RazaoSocial", Campo(n, "NOME_DEST"));
    pessoa.Enum("TipoPessoa", letra == 'F' ? "Fisica" : "Juridica");
  });
}

void TF_MultiCTe::GeraRemetente(contratos::ObjetoContrato& pessoa) {
  Gera("Erro na geração do Remetente. (", [&] {
    data::Query& r = Q_Remetente;
    pessoa.Logico("AtualizarEnderecoPessoa", true);
    pessoa.Texto("CPFCNPJ", Campo(r, "CNPJ_CPF"));
    pessoa.Inteiro("CodigoAtividade", Inteiro(r, "CODIGO_ATIVIDADE"));
    Endereco(pessoa.NovoObjeto("Endereco"), Campo(r, "BAIRRO"), Campo(r, "CEP"), Campo(r, "CIDADE"),
             Inteiro(r, "CODIGO_MUNICIPIO_IBGE"), Campo(r, "INSCRICAO_ESTADUAL"), Campo(r, "ENDERECO"),
             Campo(r, "NUMERO"));
    pessoa.Texto("NumeroCartaoCIOT", Campo(r, "NUMERO_CARTAO_CIOT"));
    pessoa.Texto("RGIE", Campo(r, "INSCRICAO_ESTADUAL"));
    pessoa.Texto("RazaoSocial", Campo(r, "RAZAO_SOCIAL"));
    pessoa.Texto("NomeFantasia", Campo(r, "NOME_FANTASIA"));
    pessoa.Enum("TipoPessoa", Campo(r, "TIPO_PESSOA").rfind('J', 0) == 0 ? "Juridica" : "Fisica");
  });
}

void TF_MultiCTe::GeraTransportadora(contratos::ObjetoContrato& requisicao) {
  Gera("Erro na geração do Transportadora. (", [&] {
    data::Query& t = Q_Transportadora;
    if (!t.Active() || t.IsEmpty()) throw Exception("Transportadora não informada ou não localizada.");
    contratos::ObjetoContrato& empresa = requisicao.NovoObjeto("TransportadoraEmitente");
    empresa.Texto("CNPJ", Campo(t, "CNPJ_CPF"));
    Endereco(empresa.NovoObjeto("Endereco"), Campo(t, "BAIRRO"), Campo(t, "CEP"), Campo(t, "CIDADE"),
             Inteiro(t, "CODIGO_MUNICIPIO_IBGE"), Campo(t, "INSCRICAO_ESTADUAL"), Campo(t, "ENDERECO"),
             Campo(t, "NUMERO"));
    empresa.Logico("LiberacaoParaPagamentoAutomatico", Inteiro(t, "LIBERACAO_PAGAMENTO") == 1);
    empresa.Texto("NomeFantasia", Campo(t, "NOME_FANTASIA"));
    empresa.Texto("RNTRC", Campo(t, "RNTRC"));
    empresa.Texto("RazaoSocial", Campo(t, "RAZAO_SOCIAL"));
  });
}

void TF_MultiCTe::GeraVeiculo(contratos::ObjetoContrato& veiculo) {
  Gera("Erro na geração do Veiculo. (", [&] {
    data::Query& v = Q_Veiculo;
    veiculo.Logico("Ativo", true);
    veiculo.Enum("TipoVeiculo", Inteiro(v, "TIPO_VEICULO") == 0 ? "Tracao" : "Reboque");
    veiculo.Enum("TipoRodado", Enumerado("TipoRodado", Inteiro(v, "TIPO_RODADO")));
    veiculo.Enum("TipoCarroceria", Enumerado("TipoCarroceria", Inteiro(v, "TIPO_CARROCERIA")));
    veiculo.Enum("TipoPropriedadeVeiculo", Inteiro(Q_Romaneio, "TIPO_TRANSPORTE") == 0 ? "Proprio" : "Terceiros");
    veiculo.Texto("Placa", Campo(v, "PLACA_VEICULO"));
    veiculo.Texto("Renavam", Campo(v, "RENAVAM"));
    veiculo.Texto("RNTC", Campo(v, "RNTRC"));
    veiculo.Inteiro("CapacidadeKG", Inteiro(v, "CAPACIDADE_CARGA"));
    veiculo.Texto("UF", Campo(v, "UF_PLACA"));
    contratos::ObjetoContrato& modelo = veiculo.NovoObjeto("ModeloVeicular");
    modelo.Texto("CodigoIntegracao", Campo(v, "CODIGO_MODELO_VEICULAR"));
    modelo.Texto("Descricao", Campo(v, "DESCRICAO_MODELO_VEICULAR"));
    modelo.Enum("TipoModeloVeicular", Enumerado("TipoModeloVeicularCarga", Inteiro(v, "TIPO_MODELO_VEICULAR_CARGA")));
  });
}

// The vehicles of the load: the ORDEM 1 row is the tractor carrying the trailers; the tractor's
// model ends as the last trailer's.
void TF_MultiCTe::GeraVeiculos(contratos::ObjetoContrato& requisicao) {
  Reabre(Q_Veiculo, "SEQUENCIAL_ROMANEIO", Q_NotasFiscais.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant());
  std::unique_ptr<contratos::ObjetoContrato> tracao;
  std::vector<contratos::ItemContrato> reboques;
  for (Q_Veiculo.First(); !Q_Veiculo.Eof(); Q_Veiculo.Next()) {
    if (Inteiro(Q_Veiculo, "ORDEM") == 1) {
      tracao = contratos::ObjetoContrato::Novo("Veiculo4");
      GeraVeiculo(*tracao);
      continue;
    }
    auto reboque = contratos::ObjetoContrato::Novo("Veiculo4");
    GeraVeiculo(*reboque);
    if (tracao) {
      const contratos::ObjetoContrato* modelo = reboque->Objeto("ModeloVeicular");
      contratos::ObjetoContrato& copia = tracao->NovoObjeto("ModeloVeicular");
      copia.Texto("CodigoIntegracao", modelo->Texto("CodigoIntegracao"));
      copia.Texto("Descricao", modelo->Texto("Descricao"));
      copia.Enum("TipoModeloVeicular", modelo->Texto("TipoModeloVeicular"));
    }
    reboques.push_back({"", std::move(reboque)});
  }
  if (!tracao) return;
  const std::string codigoModelo = tracao->Objeto("ModeloVeicular")->Texto("CodigoIntegracao");
  tracao->Lista("Reboques") = std::move(reboques);
  requisicao.Objeto("Veiculo", std::move(tracao));
  requisicao.NovoObjeto("ModeloVeicular").Texto("CodigoIntegracao", codigoModelo);
}

std::unique_ptr<contratos::ObjetoContrato> TF_MultiCTe::EnviaNota(bool fecha) {
  contratos::ObjetoContrato carga("CargaIntegracao2");
  data::Query& n = Q_NotasFiscais;

  GeraDestinatario(carga.NovoObjeto("Destinatario"));
  carga.NovoObjeto("Filial").Texto("CodigoIntegracao", Campo(Q_DadosAPI, "CODIGO_FILIAL_INTEG_MULTI_CTE"));
  if (!Campo(n, "NOME_MOTORISTA").empty()) carga.NovoItem("Motoristas").Texto("CPF", Campo(n, "CPF_MOTORISTA"));
  carga.Texto("NumeroCarga", NumeroTexto(Numero(n, "SEQUENCIAL_ROMANEIO")));
  carga.Texto("NumeroPedidoEmbarcador", NumeroTexto(Numero(n, "SEQUENCIAL_PEDIDO")));
  carga.Numero("PesoBruto", Numero(n, "PESO_BRUTO"));
  carga.Numero("PesoLiquido", Numero(n, "PESO_LIQUIDO"));
  carga.Enum("TipoPagamento", "Pago");
  carga.Enum("TipoTomador", "Remetente");
  GeraRemetente(carga.NovoObjeto("Remetente"));
  carga.Inteiro("OrdemEntrega", Inteiro(n, "ORDEM_CARREGAMENTO"));
  carga.Numero("Distancia", Numero(n, "TOTAL_KM"));

  Reabre(Q_ItensNotaFiscal, "ID_NOTA_FISCAL", n.FieldByName("ID_NOTA_FISCAL").AsVariant());
  carga.Lista("Produtos");
  std::string codigoTipoCarga, descricaoTipoCarga;
  for (Q_ItensNotaFiscal.First(); !Q_ItensNotaFiscal.Eof(); Q_ItensNotaFiscal.Next()) {
    data::Query& i = Q_ItensNotaFiscal;
    contratos::ObjetoContrato& produto = carga.NovoItem("Produtos");
    produto.Texto("CodigoProduto", Campo(i, "CODIGO_PRODUTO"));
    produto.Texto("DescricaoProduto", Campo(i, "DESCRICAO"));
    produto.Texto("CodigoGrupoProduto", Campo(i, "CODIGO_GRUPO"));
    produto.Texto("DescricaoGrupoProduto", Campo(i, "DESCRICAO_GRUPO"));
    produto.Numero("Altura", 0);
    produto.Numero("Largura", 0);
    produto.Numero("MetroCubito", 0);
    produto.Numero("PesoLiquidoUnitario", Numero(i, "PESO_LIQUIDO"));
    produto.Numero("PesoUnitario", Numero(i, "PESO_BRUTO"));
    produto.Numero("Quantidade", Numero(i, "QUANTIDADE"));
    produto.Texto("UnidadeMedida", Campo(i, "UNIDADE_MEDIDA"));
    produto.Numero("ValorUnitario", Numero(i, "VALOR_UNITARIO"));
    produto.Lista("ProdutoLotes");
    codigoTipoCarga = Campo(i, "CODIGO_TIPO_CARGA");
    descricaoTipoCarga = Campo(i, "DESCRICAO_TIPO_CARGA");
  }
  contratos::ObjetoContrato& operacao = carga.NovoObjeto("TipoOperacao");
  operacao.Texto("CodigoIntegracao", Campo(Q_Romaneio, "TIPO_OPERACAO"));
  operacao.Texto("Descricao", Campo(Q_Romaneio, "DESCRICAO_TIPO_OPERACAO"));
  contratos::ObjetoContrato& tipoCarga = carga.NovoObjeto("TipoCargaEmbarcador");
  tipoCarga.Texto("CodigoIntegracao", codigoTipoCarga);
  tipoCarga.Texto("Descricao", descricaoTipoCarga);
  GeraTransportadora(carga);
  GeraVeiculos(carga);
  carga.Logico("FecharCargaAutomaticamente", fecha);

  std::unique_ptr<contratos::ICargas> servico =
      contratos::GetICargas(false, EnderecoServico(kServicoCargas), CriarClienteSOAP());
  std::unique_ptr<contratos::ObjetoContrato> retorno = servico->AdicionarCarga(carga);
  if (!retorno) throw Exception("Resposta sem AdicionarCargaResult.");
  return retorno;
}

void TF_MultiCTe::btnEnviarNFeClick(TObject* /*Sender*/) {
  RichProgresso->Lines.Clear();
  const bool reenvio = btnEnviarNFe->Caption == "Reenvia";
  const std::string envio = reenvio ? "reenvio" : "envio";
  try {
    ValidaConfiguracaoAPI();
    exibirLog("Iniciando o Envio da Carga.", clBlack);
    ValidaSituacaoNotas();

    data::Query& n = Q_NotasFiscais;
    n.First();
    long long restantes = Inteiro(n, "TOTAL_NAO_INTEGRADO");
    Reabre(Q_RomaneioMultiCTe, "SEQUENCIAL_ROMANEIO", Variant(FSequencialRomaneio));
    for (; !n.Eof(); n.Next()) {
      const std::string situacao = Campo(n, "SITUACAO");
      if (situacao != "A" && situacao != "T") continue;
      if (Inteiro(n, "INTEGRADO") == 0 || reenvio) {
        Q_ItemMultiCTe.Close();
        Q_ItemMultiCTe.ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(FSequencialRomaneio));
        Q_ItemMultiCTe.ParamByName("SEQUENCIAL_PEDIDO").SetValue(n.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
        Q_ItemMultiCTe.Open();
        const std::string documento = Campo(n, "NUMERO_DOCUMENTO");
        const std::string chave = NumeroTexto(Numero(n, "ID_NOTA_FISCAL"));
        const std::string romaneio = "Adicionar Cargar: Romaneio(" + NumeroTexto(FSequencialRomaneio) +
                                     ") Nota Fiscal (" + documento + ")";
        exibirLog("Preparando o " + envio + " da NFe: " + documento, clBlack);
        const bool fecha = restantes == 1;

        const std::unique_ptr<contratos::ObjetoContrato> retorno = EnviaNota(fecha);
        const long long codigoMensagem = retorno->Inteiro("CodigoMensagem");
        const std::string codigo = std::to_string(codigoMensagem);
        const std::string mensagem = retorno->Texto("Mensagem");
        if ((codigoMensagem < 200 || codigoMensagem > 299) && codigoMensagem != 500) {
          GravarLogIntegracao("AdicionarCarga", chave, *FXMLResponse, *FXMLRequest, true, codigo + " - " + mensagem,
                              romaneio + " )");
          throw Exception("Código Retorno: " + codigo + " Mensagem: " + mensagem);
        }
        // An accepted answer without its protocols stores none.
        const contratos::ObjetoContrato* protocolos = retorno->Objeto("Objeto");
        const std::string pedido = protocolos ? protocolos->Texto("protocoloIntegracaoPedido") : "";
        const std::string cargaProtocolo = protocolos ? protocolos->Texto("protocoloIntegracaoCarga") : "";
        exibirLog("NFe: " + documento + " adicionada a carga com sucesso!", clGreen);
        exibirLog(" ", clBlack);
        GravarLogIntegracao("AdicionarCarga", chave, *FXMLResponse, *FXMLRequest, false,
                            codigo + " - " + (mensagem.empty() ? "Integração realizada com sucesso!" : mensagem),
                            romaneio + " Protocolo Integracao (" + pedido + ")");

        if (Q_ItemMultiCTe.IsEmpty()) Q_ItemMultiCTe.Append(); else Q_ItemMultiCTe.Edit();
        Q_ItemMultiCTe.FieldByName("SEQUENCIAL_PEDIDO").SetValue(n.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
        Q_ItemMultiCTe.FieldByName("INTEGRADO").SetAsInteger(0);
        Q_ItemMultiCTe.FieldByName("PROTOCOLO_INTEGRACAO").SetAsString(pedido);
        Q_ItemMultiCTe.FieldByName("PROTOCOLO_INTEGRACAO_CARGA").SetAsString(cargaProtocolo);
        Q_ItemMultiCTe.Post();
        if (fecha) {
          if (Q_RomaneioMultiCTe.IsEmpty()) Q_RomaneioMultiCTe.Append(); else Q_RomaneioMultiCTe.Edit();
          Q_RomaneioMultiCTe.FieldByName("PROTOCOLO_INTEGRACAO").SetAsString(cargaProtocolo);
          Q_RomaneioMultiCTe.Post();
        }
      }
      --restantes;
    }
  } catch (const std::exception& erro) {
    for (data::Query* q : {&Q_ItemMultiCTe, &Q_RomaneioMultiCTe})
      if (q->State() == data::DataSetState::dsEdit || q->State() == data::DataSetState::dsInsert) q->Cancel();
    exibirLog(" ", clBlack);
    exibirLog("Erro no " + envio + " da Carga. (\r\n" + erro.what() + ")", clRed);
  }
  const int protocolo = Q_RomaneioMultiCTe.Active() && !Q_RomaneioMultiCTe.IsEmpty()
                            ? static_cast<int>(Inteiro(Q_RomaneioMultiCTe, "PROTOCOLO_INTEGRACAO"))
                            : 0;
  AtualizarSituacaoCarga(protocolo);
  B_LocalizaClick(nullptr);
}

}  // namespace korva::integrations
