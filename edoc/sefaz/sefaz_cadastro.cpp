#include "edoc/sefaz/sefaz_cadastro.h"

#include <cstdlib>

#include "frame/utils/code_points.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva::edoc {

namespace {

std::string Tag(const std::string& tag, const std::string& xml) { return TF_SEFAZ::GetValueTag(tag, xml); }

std::string Digitos(const std::string& texto) {
  std::string digitos;
  for (char c : texto)
    if (c >= '0' && c <= '9') digitos += c;
  return digitos;
}

std::string CidadeIBGE(const std::string& codigo, const std::string& uf) {
  data::Query cidade;
  cidade.SQL.SetText(
      "SELECT c.descricao FROM korva_fin.cidade c WHERE c.codigo_municipio_ibge = :codigo AND c.uf = :uf");
  cidade.ParamByName("CODIGO").SetAsString(codigo);
  cidade.ParamByName("UF").SetAsString(uf);
  cidade.Open();
  return cidade.IsEmpty() ? "" : cidade.FieldByName("DESCRICAO").AsString();
}

// Removes every occurrence of `marca` regardless of case.
std::string RemoveSemCaixa(std::string texto, const std::string& marca) {
  const std::string alvo = UpperCase(marca);
  for (size_t posicao = UpperCase(texto).find(alvo); posicao != std::string::npos;
       posicao = UpperCase(texto).find(alvo))
    texto.erase(posicao, marca.size());
  return texto;
}

}  // namespace

std::string PrimeiroBloco(const std::string& xml) {
  const size_t inicio = xml.find("<infCad>");
  return inicio == std::string::npos ? xml : xml.substr(inicio);
}

void LeBloco(const std::string& bloco, TXMLCadastro& c, ComoVemOCEP cep) {
  c.SituacaoCadastro = Tag("cSit", bloco);
  c.Nome = DecodificaEntidades(Tag("xNome", bloco));
  c.Fantasia = DecodificaEntidades(Tag("xFant", bloco));
  c.CNPJ = Tag("CNPJ", bloco);
  c.IE = Tag("IE", bloco);
  c.RegimeApuracao = Tag("xRegApur", bloco);
  c.CNAE = Tag("CNAE", bloco);
  c.UF = Tag("UF", bloco);
  if (cep == ComoVemOCEP::ComoEsta && bloco.find("<ender>") == std::string::npos) return;
  const std::string complemento = DecodificaEntidades(Tag("xCpl", bloco));
  c.Endereco = DecodificaEntidades(Tag("xLgr", bloco)) + (complemento.empty() ? "" : ", " + complemento);
  c.Numero = Tag("nro", bloco);
  c.Bairro = DecodificaEntidades(Tag("xBairro", bloco));
  c.CEP = cep == ComoVemOCEP::SoDigitos ? Digitos(Tag("CEP", bloco)) : Tag("CEP", bloco);
  c.Cidade.clear();
  if (bloco.find("<xMun>") != std::string::npos) c.Cidade = DecodificaEntidades(Tag("xMun", bloco));
  if ((c.Cidade.empty() || c.Cidade == "-") && bloco.find("<cMun>") != std::string::npos)
    c.Cidade = CidadeIBGE(Tag("cMun", bloco), c.UF);
}

std::string MotivoDaFalha(const std::string& xml) {
  std::string motivo = RemoveSemCaixa(RemoveSemCaixa(xml, "EspdManNFeException"), "EXCEPTION");
  std::string limpo;
  for (char c : motivo)
    if (c != '|' && c != ';') limpo += c;
  return limpo;
}

std::string InscricaoDoCliente(const std::string& cnpj) {
  data::Query cliente;
  cliente.SQL.SetText(
      "SELECT korva.so_numero(c.inscricao_estadual) inscricao FROM korva_fin.cliente c "
      "WHERE korva.so_numero(c.cgc) = korva.so_numero(:cnpj)");
  cliente.ParamByName("CNPJ").SetAsString(cnpj);
  cliente.Open();
  return cliente.IsEmpty() ? "" : cliente.FieldByName("INSCRICAO").AsString();
}

std::string DecodificaEntidades(const std::string& texto) {
  std::string saida;
  for (size_t i = 0; i < texto.size();) {
    const size_t fim = texto[i] == '&' ? texto.find(';', i) : std::string::npos;
    if (fim == std::string::npos || fim - i > 10) {
      saida += texto[i++];
      continue;
    }
    const std::string nome = texto.substr(i + 1, fim - i - 1);
    std::string troca;
    if (nome == "amp") troca = "&";
    else if (nome == "lt") troca = "<";
    else if (nome == "gt") troca = ">";
    else if (nome == "quot") troca = "\"";
    else if (nome == "apos") troca = "'";
    else if (nome.size() > 1 && nome[0] == '#') {
      const bool hexa = nome[1] == 'x' || nome[1] == 'X';
      const std::string numero = nome.substr(hexa ? 2 : 1);
      char* resto = nullptr;
      const unsigned long codigo = std::strtoul(numero.c_str(), &resto, hexa ? 16 : 10);
      if (!numero.empty() && resto != nullptr && *resto == '\0' && codigo > 0 && codigo <= 0x10FFFF)
        troca = utils_detail::FromCodePoint(static_cast<uint32_t>(codigo));
    }
    if (troca.empty()) {
      saida += texto[i++];
      continue;
    }
    saida += troca;
    i = fim + 1;
  }
  return saida;
}

}  // namespace korva::edoc
